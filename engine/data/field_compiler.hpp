#pragma once
// Turns a JSON value into a setter for one reflected field. Values are checked against the field's type
// when a file is read, before any object exists; the setters run later, once the objects are built, so
// references can point anywhere in the file. Extension kinds (templates, assets, events, maps...) plug
// in their own readers by their FieldType.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/type_registry.hpp"

namespace engine {

class World;
class Resources;

// The built objects of one file, by node index, and their components by place.
struct BuildContext {
    World* world = nullptr;
    std::vector<Object*> objects;
    std::vector<std::vector<Component*>> components;
};

// Writes a checked value into a field's storage.
using FieldApplier = std::function<void(void* address, const BuildContext& ctx)>;

// A value that does not fit its field. `where` locates it inside the field ("[2]", ".key").
struct FieldValueError : std::runtime_error {
    explicit FieldValueError(const std::string& what) : std::runtime_error(what) {}
    FieldValueError(std::string where_, const std::string& what) : std::runtime_error(what), where(std::move(where_)) {}
    std::string where;
};

// What a reader may ask of the file being read.
class CompileContext {
public:
    virtual ~CompileContext() = default;
    // The node a reference value ({"ref": path} or {"id": name}) names; throws FieldValueError.
    virtual int resolveObject(const nlohmann::json& ref) = 0;
    // The node of a name path from the file root ("A/B#1/C"); throws FieldValueError.
    virtual int resolvePath(std::string_view path) = 0;
    // A component on a node: by exact type name when given, else the first the field type accepts.
    virtual std::pair<int, int> resolveComponent(int node, std::string_view typeName, const FieldType& field) = 0;
    // The registered class of a node's component, by place.
    virtual const TypeInfo* componentType(int node, int index) const = 0;
    virtual int componentCount(int node) const = 0;
    virtual const std::filesystem::path& dataRoot() const = 0;
    virtual Resources& resources() = 0;
};

class FieldCompiler {
public:
    using Reader = std::function<FieldApplier(const nlohmann::json& value, const FieldType& type, CompileContext& ctx)>;

    // Checks the value against the type and returns its setter; throws FieldValueError.
    static FieldApplier compile(const nlohmann::json& value, const FieldType& type, CompileContext& ctx);
    // Throws FieldValueError when a number anywhere in the value lies beyond ±limit.
    static void checkMagnitude(const nlohmann::json& value, float limit);
    // The reader of an extension kind, keyed by its FieldType (each FieldTraits type() is one object).
    static bool registerReader(const FieldType* type, Reader reader);
    // "expected <type>, got <json>".
    [[noreturn]] static void wrongType(const FieldType& type, const nlohmann::json& value);
    // A short description of a JSON value for messages.
    static std::string describe(const nlohmann::json& value);
};

} // namespace engine
