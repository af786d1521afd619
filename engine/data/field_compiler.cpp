/*
 * Checks JSON values against reflected field types and returns closures that write them into a
 * field later. compile() picks a checker by the type's kind; lists come back to it for their
 * elements, and extension kinds go to a reader found by the address of their FieldType. Failures
 * leave as FieldValueError, and each list level puts its index in front of the place already
 * recorded. References become node and component indices while compiling and pointers when the
 * closure runs, so the indices must mean the same in both steps.
 */
#include "engine/data/field_compiler.hpp"

#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/data/json_values.hpp"

namespace engine {
namespace {

// Built on first use, so a registration made during another file's static initialisation finds the
// map ready.
std::map<const FieldType*, FieldCompiler::Reader>& readers() {
    static std::map<const FieldType*, FieldCompiler::Reader> r;
    return r;
}

// The closure owns a copy of the value, so the JSON may be gone when it runs. T is deduced from
// the argument and the address is cast to it unchecked, so the argument must have exactly the type
// the field stores.
template <class T> FieldApplier setTo(T value) {
    return [value](void* p, const BuildContext&) { *static_cast<T*>(p) = value; };
}

std::optional<int> asInt(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        // is_number_integer() is true for unsigned numbers as well. These are read as unsigned,
        // because 18446744073709551615 taken as int64_t would come out as -1 and pass the range
        // test below.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    // 3.0 is a whole number too; 3.5 is not.
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The range is tested before the cast, as converting a double outside int's range is
        // undefined. A double holds both int limits exactly, so the comparison does not round.
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

int layerOf(const nlohmann::json& v, const FieldType& type) {
    if (v.is_string()) {
        int i = Layers::index(v.get_ref<const std::string&>());
        if (i < 0) throw FieldValueError("unknown layer '" + v.get<std::string>() + "'");
        return i;
    }
    // Numbers stop at 31 so that the shift by this result in compileLayerMask() stays within 32
    // bits.
    if (auto i = asInt(v); i && *i >= 0 && *i < 32) return *i;
    FieldCompiler::wrongType(type, v);
}

FieldApplier compileLayerMask(const nlohmann::json& v, const FieldType& type) {
    LayerMask m;
    if (v.is_number_integer()) {
        // An integer is the mask itself, not a layer number: 5 sets layers 0 and 2. Negative
        // values down to INT32_MIN are taken by bit pattern, so -1 sets all 32 bits.
        if (v.is_number_unsigned() ? v.get<uint64_t>() > 0xFFFFFFFFull
                                   : (v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > 0xFFFFFFFFll))
            FieldCompiler::wrongType(type, v);
        m.bits =
            v.is_number_unsigned() ? static_cast<uint32_t>(v.get<uint64_t>()) : static_cast<uint32_t>(v.get<int64_t>());
    } else if (v.is_string()) {
        m.bits = 1u << layerOf(v, type);
    } else if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                m.bits |= 1u << layerOf(v[i], type);
            } catch (FieldValueError& e) {
                throw FieldValueError("[" + std::to_string(i) + "]" + e.where, e.what());
            }
        }
    } else {
        FieldCompiler::wrongType(type, v);
    }
    return setTo(m);
}

// With the names A and B, both "B" and 1 store 1. If a name is listed twice the last index wins,
// since the search runs to the end.
FieldApplier compileEnum(const nlohmann::json& v, const FieldType& type) {
    int value = -1;
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        for (size_t i = 0; i < type.enumNames.size(); ++i)
            if (type.enumNames[i] == s) value = static_cast<int>(i);
        if (value < 0) {
            std::string names;
            for (const auto& n : type.enumNames)
                names += (names.empty() ? "" : ", ") + n;
            throw FieldValueError("unknown value '" + s + "' of " + type.typeName + " (one of " + names + ")");
        }
    } else if (auto i = asInt(v); i && *i >= 0 && static_cast<size_t>(*i) < type.enumNames.size()) {
        value = *i;
    } else {
        FieldCompiler::wrongType(type, v);
    }
    auto set = type.enumSet;
    return [set, value](void* p, const BuildContext&) { set(p, value); };
}

FieldApplier compileList(const nlohmann::json& v, const FieldType& type, CompileContext& ctx) {
    if (!v.is_array()) FieldCompiler::wrongType(type, v);
    std::vector<FieldApplier> items;
    items.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        try {
            items.push_back(FieldCompiler::compile(v[i], *type.element, ctx));
        } catch (FieldValueError& e) {
            // A fault in element 0 of element 2 gets "[0]" from the inner list and becomes
            // "[2][0]" here.
            throw FieldValueError("[" + std::to_string(i) + "]" + e.where, e.what());
        }
    }
    auto resize = type.listResize;
    auto at = type.listAt;
    return [items = std::move(items), resize, at](void* p, const BuildContext& b) {
        // Shrinking to nothing first drops the elements the field already held, such as defaults,
        // so new values are not written over old contents. Element addresses are taken only after
        // the final resize.
        resize(p, 0);
        resize(p, items.size());
        for (size_t i = 0; i < items.size(); ++i)
            items[i](at(p, i), b);
    };
}

FieldApplier compileObjectRef(const nlohmann::json& v, CompileContext& ctx) {
    if (v.is_null()) return setTo(Ref<Object>());
    int node = ctx.resolveObject(v);
    return [node](void* p, const BuildContext& b) {
        *static_cast<Ref<Object>*>(p) = Ref<Object>(b.objects[static_cast<size_t>(node)]);
    };
}

FieldApplier compileComponentRef(const nlohmann::json& v, const FieldType& type, CompileContext& ctx) {
    auto set = type.refSet;
    if (v.is_null()) return [set](void* p, const BuildContext&) { set(p, nullptr); };
    std::string typeName;
    if (v.is_object()) {
        if (auto it = v.find("component"); it != v.end()) {
            if (!it->is_string()) throw FieldValueError("\"component\" must be a type name");
            typeName = it->get<std::string>();
        }
    }
    int node = ctx.resolveObject(v);
    auto [n, index] = ctx.resolveComponent(node, typeName, type);
    // The init-captures make plain copies, since C++17 does not let a lambda capture structured
    // bindings by name.
    return [set, n = n, index = index](void* p, const BuildContext& b) {
        set(p, b.components[static_cast<size_t>(n)][static_cast<size_t>(index)]);
    };
}

} // namespace

// Registering a type again replaces its reader. The result is always true, so a call can
// initialise a static variable.
bool FieldCompiler::registerReader(const FieldType* type, Reader reader) {
    readers()[type] = std::move(reader);
    return true;
}

std::string FieldCompiler::describe(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(value.type_name()) + " " + text;
}

void FieldCompiler::checkMagnitude(const nlohmann::json& value, float limit) {
    if (value.is_number()) {
        // The test is negated so that NaN, which fails every comparison, is refused too.
        if (!(std::fabs(value.get<double>()) <= limit))
            throw FieldValueError("out of range: " + describe(value) + " lies beyond the limit of " +
                                  std::to_string(static_cast<long long>(limit)));
        return;
    }
    if (value.is_array() || value.is_object())
        for (const auto& item : value)
            checkMagnitude(item, limit);
}

void FieldCompiler::wrongType(const FieldType& type, const nlohmann::json& value) {
    throw FieldValueError("wrong type: expected " + type.typeName + ", got " + describe(value));
}

FieldApplier FieldCompiler::compile(const nlohmann::json& v, const FieldType& type, CompileContext& ctx) {
    switch (type.kind) {
    case FieldKind::Bool:
        if (!v.is_boolean()) wrongType(type, v);
        return setTo(v.get<bool>());
    case FieldKind::Int: {
        auto i = asInt(v);
        if (!i) wrongType(type, v);
        return setTo(*i);
    }
    case FieldKind::Float: {
        auto f = JsonValues::number(v);
        if (!f) wrongType(type, v);
        return setTo(*f);
    }
    case FieldKind::Double: {
        if (!v.is_number() || !std::isfinite(v.get<double>())) wrongType(type, v);
        return setTo(v.get<double>());
    }
    case FieldKind::String:
        if (!v.is_string()) wrongType(type, v);
        return setTo(v.get<std::string>());
    case FieldKind::OptString:
        if (v.is_null()) return setTo(std::optional<std::string>());
        if (!v.is_string()) wrongType(type, v);
        return setTo(std::optional<std::string>(v.get<std::string>()));
    case FieldKind::Vec2: {
        auto x = JsonValues::vec2(v);
        if (!x) wrongType(type, v);
        return setTo(*x);
    }
    case FieldKind::Vec3: {
        auto x = JsonValues::vec3(v);
        if (!x) wrongType(type, v);
        return setTo(*x);
    }
    case FieldKind::Color: {
        auto x = JsonValues::color(v);
        if (!x) wrongType(type, v);
        return setTo(*x);
    }
    case FieldKind::Enum:
        return compileEnum(v, type);
    case FieldKind::List:
        return compileList(v, type, ctx);
    case FieldKind::LayerMask:
        return compileLayerMask(v, type);
    case FieldKind::ObjectRef:
        return compileObjectRef(v, ctx);
    case FieldKind::ComponentRef:
        return compileComponentRef(v, type, ctx);
    case FieldKind::Extension: {
        // The key is the address of the type, so a copy of a registered FieldType would not be
        // found.
        auto it = readers().find(&type);
        if (it == readers().end()) throw FieldValueError("no reader for fields of type " + type.typeName);
        return it->second(v, type, ctx);
    }
    }
    // Reached for a kind that has no case above. wrongType() does not return, so no return value
    // is needed.
    wrongType(type, v);
}

} // namespace engine
