// The platformer program: runs the scene chain headless from the shipped data.
#include <cstdio>
#include <string>

#include "engine/engine.hpp"

int runProgram(int argc, char** argv) {
    (void)argc;
    (void)argv;
    engine::Application app;
    app.frames(10);
    std::printf("ran %llu frames\n", static_cast<unsigned long long>(app.clock().frameCount()));
    return 0;
}
