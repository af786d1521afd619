/*
 * Makes a string-keyed map usable as a field type by compiling each JSON member with the reader of
 * its value type. Reading has two stages: read checks the JSON and compiles the values, and the
 * applier it returns fills a map later.
 */
#pragma once
// Fields holding a map from names to values of any field type, written as a JSON object.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/type_registry.hpp"
#include "engine/data/field_compiler.hpp"

namespace engine {

template <class V> struct FieldTraits<std::map<std::string, V>> {
    static const FieldType& type() {
        static const FieldType t = [] {
            FieldType f;
            f.kind = FieldKind::Extension;
            f.extension = "map";
            f.element = &FieldTraits<V>::type();
            f.typeName = "map of " + f.element->typeName;
            return f;
        }();
        // The reader is registered under the address of t, once, on the first call of type().
        static const bool registered = FieldCompiler::registerReader(&t, &read);
        (void)registered;
        return t;
    }

private:
    static FieldApplier read(const nlohmann::json& v, const FieldType& type, CompileContext& ctx) {
        if (!v.is_object()) FieldCompiler::wrongType(type, v);
        std::vector<std::pair<std::string, FieldApplier>> items;
        for (auto it = v.begin(); it != v.end(); ++it) {
            try {
                items.emplace_back(it.key(), FieldCompiler::compile(it.value(), *type.element, ctx));
            } catch (FieldValueError& e) {
                // Puts the key in front of the inner path, so nested maps report a place like
                // ".outer.inner".
                throw FieldValueError("." + it.key() + e.where, e.what());
            }
        }
        return [items = std::move(items)](void* p, const BuildContext& b) {
            auto& m = *static_cast<std::map<std::string, V>*>(p);
            // The value read replaces the map; entries from before do not survive.
            m.clear();
            for (const auto& [k, apply] : items)
                apply(&m[k], b);
        };
    }
};

} // namespace engine
