/*
 * Passes the command line to runProgram and exits with its status.
 */
#include <cstdio>

int runProgram(int argc, char** argv);

int main(int argc, char** argv) {
    return runProgram(argc, argv);
}
