#pragma once
// Template files under <data root>/templates/, by path without extension; each file is read once per
// process and shared by every reference to it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Template;

class TemplateLibrary {
public:
    // The template, or none with the reason in `why` (refused path, missing file, bad JSON).
    static std::shared_ptr<const Template> find(const std::filesystem::path& dataRoot, std::string_view path,
                                                std::string* why);
    // As find, logging the reason of a miss.
    static std::shared_ptr<const Template> get(const std::filesystem::path& dataRoot, std::string_view path);
    static bool exists(const std::filesystem::path& dataRoot, std::string_view path);
};

} // namespace engine
