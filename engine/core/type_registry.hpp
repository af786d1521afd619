#pragma once
// What the engine knows of each component class: its name, how to make and copy one, the fields that
// scene data may set and the members that may be called by name (delayed calls, animation events,
// interface event bindings, timeline signals). Each class lists them once in a `describe` function.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class Collider;
class Component;
class Object;
class Routine;
struct Collision;

// A layer mask written in data by layer names or as an integer.
struct LayerMask {
    uint32_t bits = 0;
    constexpr bool operator==(const LayerMask&) const = default;
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
};

// The argument of a call by name.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

struct MethodInfo {
    enum class Arg { None, Bool, Int, Float, String, Object };
    std::string name;
    Arg arg = Arg::None;
    bool isRoutine = false;
    std::function<void(Component&, const MethodArg&)> call;         // plain members
    std::function<Routine(Component&, const MethodArg&)> startBody; // routine members
};

// --- Fields -----------------------------------------------------------------------------------------

enum class FieldKind {
    Bool,
    Int,
    Float,
    Double,
    String,
    OptString,
    Vec2,
    Vec3,
    Color,
    Enum,
    List,
    LayerMask,
    ObjectRef,
    ComponentRef,
    Extension
};

// How one field type is read and written without knowing the C++ type.
struct FieldType {
    FieldKind kind = FieldKind::Int;
    std::string typeName;
    // Enum: names by underlying value 0..n-1.
    std::vector<std::string> enumNames;
    int (*enumGet)(const void*) = nullptr;
    void (*enumSet)(void*, int) = nullptr;
    // List: element type and container access.
    const FieldType* element = nullptr;
    size_t (*listSize)(const void*) = nullptr;
    void (*listResize)(void*, size_t) = nullptr;
    void* (*listAt)(void*, size_t) = nullptr;
    // Component references: which class, and access through the base.
    bool (*accepts)(Component*) = nullptr;
    void (*refSet)(void*, Component*) = nullptr;
    Component* (*refGet)(const void*) = nullptr;
    // Extension kinds (templates, assets, event bindings) are read by the data layer by this key.
    std::string extension;
};

// Specialised for every type a field may have. Extension types (assets, templates, event lists)
// specialise it where they are declared.
template <class M, class Enable = void> struct FieldTraits;

struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    std::function<void*(Component&)> address;
    // Above 0: scene numbers beyond ± this are refused (sizes that make no physical sense).
    float maxMagnitude = 0;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    std::map<std::string, MethodInfo, std::less<>> methods;
    bool registered = false; // false for classes only seen at run time (no describe function)
    // Whether the class overrides the stay hooks; stays go only to those that do (unknown classes: yes).
    bool triggerStayHook = true;
    bool collisionStayHook = true;
    // The same for the per-step and per-frame hooks: the world calls only those that do.
    bool physicsStepHook = true;
    bool frameHook = true;
    bool lateFrameHook = true;

    const MethodInfo* method(std::string_view n) const {
        auto it = methods.find(n);
        return it == methods.end() ? nullptr : &it->second;
    }
    const FieldInfo* field(std::string_view n) const {
        for (const FieldInfo& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
};

class TypeRegistry {
public:
    static TypeRegistry& instance();
    // Known classes by data name; nullptr when unknown.
    const TypeInfo* find(std::string_view name) const;
    // The info of a run-time class; classes without registration get a bare entry named after the C++ type.
    TypeInfo& of(std::type_index type);
    TypeInfo& add(std::type_index type, std::string name);
    std::vector<std::string> names() const;

private:
    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
};

std::string demangle(const char* mangled);

// The describe function's view of a class.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A member of T or of one of its bases.
    template <class M, class B>
    requires std::is_base_of_v<B, T> TypeBuilder& field(std::string name, M B::*member) {
        info_.fields.push_back({std::move(name), &FieldTraits<M>::type(),
                                [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); }});
        return *this;
    }

    TypeBuilder& method(std::string name, void (T::*fn)()) {
        return add(std::move(name), MethodInfo::Arg::None,
                   [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); });
    }
    TypeBuilder& method(std::string name, void (T::*fn)(bool)) {
        return add(std::move(name), MethodInfo::Arg::Bool,
                   [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(argAs<bool>(a)); });
    }
    TypeBuilder& method(std::string name, void (T::*fn)(int)) {
        return add(std::move(name), MethodInfo::Arg::Int,
                   [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(argAs<int>(a)); });
    }
    TypeBuilder& method(std::string name, void (T::*fn)(float)) {
        return add(std::move(name), MethodInfo::Arg::Float,
                   [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(argAs<float>(a)); });
    }
    TypeBuilder& method(std::string name, void (T::*fn)(std::string)) {
        return add(std::move(name), MethodInfo::Arg::String,
                   [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(argAs<std::string>(a)); });
    }
    TypeBuilder& method(std::string name, void (T::*fn)(const std::string&)) {
        return add(std::move(name), MethodInfo::Arg::String,
                   [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(argAs<std::string>(a)); });
    }
    TypeBuilder& method(std::string name, void (T::*fn)(Ref<Object>)) {
        return add(std::move(name), MethodInfo::Arg::Object,
                   [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(argAs<Ref<Object>>(a)); });
    }
    TypeBuilder& routine(std::string name, Routine (T::*fn)());
    // The field listed last refuses scene numbers beyond ±m.
    TypeBuilder& limit(float m) {
        if (!info_.fields.empty()) info_.fields.back().maxMagnitude = m;
        return *this;
    }
    TypeInfo& info() { return info_; }

    // Takes over the fields and methods a base class lists in its own describe function.
    template <class Base> TypeBuilder& inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        TypeBuilder<Base> base(info_);
        Base::describe(base);
        return *this;
    }

private:
    template <class A> static A argAs(const MethodArg& a) {
        if (auto* v = std::get_if<A>(&a)) return *v;
        if constexpr (std::is_same_v<A, float>) {
            if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
        }
        if constexpr (std::is_same_v<A, int>) {
            if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
        }
        return A{};
    }
    TypeBuilder& add(std::string name, MethodInfo::Arg arg, std::function<void(Component&, const MethodArg&)> fn) {
        MethodInfo m;
        m.name = name;
        m.arg = arg;
        m.call = std::move(fn);
        info_.methods[std::move(name)] = std::move(m);
        return *this;
    }
    TypeInfo& info_;
};

// Registers a component class under its data name with what its T::describe(TypeBuilder<T>&) lists.
template <class T> TypeInfo& registerComponent(std::string name) {
    TypeInfo& info = TypeRegistry::instance().add(typeid(T), std::move(name));
    if (info.registered) return info;
    info.registered = true;
    info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    // A member pointer's class is the one that declared the hook: the base's own means no override.
    info.triggerStayHook = !std::is_same_v<decltype(&T::triggerStay), void (Component::*)(Collider&)>;
    info.collisionStayHook = !std::is_same_v<decltype(&T::collisionStay), void (Component::*)(const Collision&)>;
    info.physicsStepHook = !std::is_same_v<decltype(&T::physicsStep), void (Component::*)()>;
    info.frameHook = !std::is_same_v<decltype(&T::frame), void (Component::*)()>;
    info.lateFrameHook = !std::is_same_v<decltype(&T::lateFrame), void (Component::*)()>;
    if constexpr (std::is_copy_constructible_v<T>)
        info.clone = [](const Component& c) {
            return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
        };
    TypeBuilder<T> b(info);
    T::describe(b);
    return info;
}

// --- Field traits for the built-in kinds ---------------------------------------------------------------

namespace detail {
template <class M> FieldType plain(FieldKind k, const char* n) {
    FieldType t;
    t.kind = k;
    t.typeName = n;
    return t;
}
} // namespace detail

#define ENGINE_PLAIN_FIELD(CppType, Kind, Name)                                                                        \
    template <> struct FieldTraits<CppType> {                                                                          \
        static const FieldType& type() {                                                                               \
            static const FieldType t = detail::plain<CppType>(FieldKind::Kind, Name);                                  \
            return t;                                                                                                  \
        }                                                                                                              \
    };
ENGINE_PLAIN_FIELD(bool, Bool, "bool")
ENGINE_PLAIN_FIELD(int, Int, "int")
ENGINE_PLAIN_FIELD(float, Float, "float")
ENGINE_PLAIN_FIELD(double, Double, "double")
ENGINE_PLAIN_FIELD(std::string, String, "string")
ENGINE_PLAIN_FIELD(std::optional<std::string>, OptString, "optional string")
ENGINE_PLAIN_FIELD(Vec2, Vec2, "Vec2")
ENGINE_PLAIN_FIELD(Vec3, Vec3, "Vec3")
ENGINE_PLAIN_FIELD(Color, Color, "Color")
ENGINE_PLAIN_FIELD(LayerMask, LayerMask, "LayerMask")
ENGINE_PLAIN_FIELD(Ref<Object>, ObjectRef, "Ref<Object>")
#undef ENGINE_PLAIN_FIELD

// Enums list their names by value through an ADL function `enumNames(E)` returning a vector of strings.
template <class E> struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const FieldType& type() {
        static const FieldType t = [] {
            FieldType f;
            f.kind = FieldKind::Enum;
            f.typeName = demangle(typeid(E).name());
            f.enumNames = enumNames(E{});
            f.enumGet = [](const void* p) { return static_cast<int>(*static_cast<const E*>(p)); };
            f.enumSet = [](void* p, int v) { *static_cast<E*>(p) = static_cast<E>(v); };
            return f;
        }();
        return t;
    }
};

template <class M> struct FieldTraits<std::vector<M>> {
    static const FieldType& type() {
        static const FieldType t = [] {
            FieldType f;
            f.kind = FieldKind::List;
            f.element = &FieldTraits<M>::type();
            f.typeName = "list of " + f.element->typeName;
            f.listSize = [](const void* p) { return static_cast<const std::vector<M>*>(p)->size(); };
            f.listResize = [](void* p, size_t n) { static_cast<std::vector<M>*>(p)->resize(n); };
            f.listAt = [](void* p, size_t i) -> void* { return &(*static_cast<std::vector<M>*>(p))[i]; };
            return f;
        }();
        return t;
    }
};

template <class C> struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static const FieldType& type() {
        static const FieldType t = [] {
            FieldType f;
            f.kind = FieldKind::ComponentRef;
            f.typeName = "Ref<" + demangle(typeid(C).name()) + ">";
            f.accepts = [](Component* c) { return dynamic_cast<C*>(c) != nullptr; };
            f.refSet = [](void* p, Component* c) { *static_cast<Ref<C>*>(p) = Ref<C>(dynamic_cast<C*>(c)); };
            f.refGet = [](const void* p) -> Component* { return static_cast<const Ref<C>*>(p)->get(); };
            return f;
        }();
        return t;
    }
};

} // namespace engine
