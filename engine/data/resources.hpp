#pragma once
// Assets by resource path under <data root>/resources/, given without extension: the file is the one
// with an extension known for the asked type. Every asset loads once per process and is shared, so a
// change made at run time is seen by every holder and outlives scene loads. Paths that data supplies
// never leave the resource root: "..", absolute paths and separators inside a name part are refused.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/type_registry.hpp"

namespace engine {

class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& text, const std::string& path)>;

    explicit Resources(std::filesystem::path dataRoot);
    const std::filesystem::path& root() const { return root_; }

    // The asset, or none with a warning (missing, ambiguous, refused path, unreadable file).
    template <class T> std::shared_ptr<T> load(std::string_view path) const {
        return std::static_pointer_cast<T>(loadUntyped(typeid(T), path));
    }
    // Every asset of the type under the folder and its sub-folders, sorted by resource path.
    template <class T> std::vector<std::shared_ptr<T>> loadAll(std::string_view folder) const {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& p : list(typeid(T), folder))
            if (auto a = loadUntyped(typeid(T), p)) out.push_back(std::static_pointer_cast<T>(a));
        return out;
    }
    // The resource paths loadAll would load, in its order.
    template <class T> std::vector<std::string> list(std::string_view folder) const { return list(typeid(T), folder); }
    // A text file (.txt, .xml, .json); read every time, not shared.
    std::optional<std::string> loadText(std::string_view path) const;

    std::shared_ptr<void> loadUntyped(std::type_index type, std::string_view path) const;
    // As loadUntyped, but silent: the reason of a miss goes to `why`.
    std::shared_ptr<void> find(std::type_index type, std::string_view path, std::string* why) const;
    std::vector<std::string> list(std::type_index type, std::string_view folder) const;

    // What the type's loader makes of a file's text, as a load would (nothing cached): none when the
    // loader refuses it or throws, with the reason in `why`. `path` is the resource path it came from.
    static std::shared_ptr<void> parseUntyped(std::type_index type, const std::string& text, const std::string& path,
                                              std::string* why);
    template <class T> static std::shared_ptr<T> parse(const std::string& text, const std::string& path) {
        return std::static_pointer_cast<T>(parseUntyped(typeid(T), text, path, nullptr));
    }

    // folder + "/" + name, where the name comes from data and must be one plain part; none (logged) when
    // either is refused.
    static std::optional<std::string> joinName(std::string_view folder, std::string_view name);
    // A relative path of plain parts; the reason of a refusal goes to `why`. A folder may end in '/'.
    static bool validPath(std::string_view path, std::string* why, bool folder = false);

    template <class T> static void registerLoader(std::vector<std::string> extensions, Loader<T> load) {
        registerUntyped(
            typeid(T), demangle(typeid(T).name()), std::move(extensions),
            [load = std::move(load)](const std::string& text, const std::string& path) -> std::shared_ptr<void> {
                return load(text, path);
            });
    }
    static bool hasLoader(std::type_index type);
    static std::string typeName(std::type_index type);

private:
    using UntypedLoader = std::function<std::shared_ptr<void>(const std::string&, const std::string&)>;
    static void registerUntyped(std::type_index type, std::string name, std::vector<std::string> extensions,
                                UntypedLoader load);
    std::optional<std::filesystem::path> locate(const std::vector<std::string>& extensions, std::string_view path,
                                                std::string* why) const;

    std::filesystem::path root_; // <data root>/resources
};

} // namespace engine
