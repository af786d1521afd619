/*
 * Looks an asset up once, when the field is read, and returns an applier that just assigns the
 * pointer found, so every object built through that applier shares one asset. type() makes one
 * description per T and registers read() for it before handing it out.
 */
#pragma once
// Fields holding a shared asset: `std::shared_ptr<T>` for any T with a resource loader, written
// {"asset": "Curves/doorOpen"} (or null). The asset must exist when the file is read.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/type_registry.hpp"
#include "engine/data/field_compiler.hpp"
#include "engine/data/resources.hpp"

namespace engine {

template <class T> struct FieldTraits<std::shared_ptr<T>> {
    static const FieldType& type() {
        static const FieldType t = [] {
            FieldType f;
            f.kind = FieldKind::Extension;
            f.extension = "asset";
            f.typeName = "asset of " + demangle(typeid(T).name());
            return f;
        }();
        // Comes after t because it registers t's address; being a static local, it runs once per
        // T.
        static const bool registered = FieldCompiler::registerReader(&t, &read);
        (void)registered;
        return t;
    }

private:
    static FieldApplier read(const nlohmann::json& v, const FieldType& type, CompileContext& ctx) {
        if (v.is_null()) return [](void* p, const BuildContext&) { static_cast<std::shared_ptr<T>*>(p)->reset(); };
        // The object must hold "asset" and nothing else, so a stray extra member is reported as a
        // wrong type.
        auto it = v.is_object() && v.size() == 1 ? v.find("asset") : v.end();
        if (it == v.end() || !it->is_string()) FieldCompiler::wrongType(type, v);
        std::string why;
        auto a = ctx.resources().find(typeid(T), it->template get<std::string>(), &why);
        if (!a) throw FieldValueError("asset '" + it->template get<std::string>() + "': " + why);
        // The cast itself checks nothing; it relies on the lookup having been made with typeid(T).
        std::shared_ptr<T> asset = std::static_pointer_cast<T>(a);
        return [asset](void* p, const BuildContext&) { *static_cast<std::shared_ptr<T>*>(p) = asset; };
    }
};

} // namespace engine
