#pragma once
// The project file data/project.json: layers by index, the collision matrix, tags, sorting layers, the
// scene build list, physics settings, quality level names and the screen size. What the file leaves out
// keeps the built-in table's value.
#include <filesystem>
#include <string>

#include "engine/core/project.hpp"

namespace engine {

class ProjectFile {
public:
    // The table the text describes, on top of the defaults; throws LoadError naming the member.
    static Project parse(const std::string& text, const std::string& label);
    // Replaces `target` with the file's table; false (error logged, target unchanged) when broken.
    static bool loadInto(Project& target, const std::filesystem::path& file);
};

} // namespace engine
