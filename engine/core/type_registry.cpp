/*
 * Keeps one TypeInfo per C++ type, owned by byType_, while byName_ holds plain pointers into those
 * records. A type first met through of() gets a bare record that find() can't see until add()
 * files it under a data name. References stay valid as the maps grow, because each record has its
 * own heap allocation.
 */
#include "engine/core/type_registry.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

// "engine::Collider" gives "Collider"; template names stay whole, since their last "::" may lie
// inside the arguments.
std::string demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    std::free(out);
    // Data names carry no namespace.
    if (auto pos = name.rfind("::"); pos != std::string::npos && name.find('<') == std::string::npos)
        name = name.substr(pos + 2);
    return name;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::of(std::type_index type) {
    auto it = byType_.find(type);
    if (it != byType_.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->type = type;
    info->name = demangle(type.name());
    TypeInfo& ref = *info;
    byType_.emplace(type, std::move(info));
    return ref;
}

TypeInfo& TypeRegistry::add(std::type_index type, std::string name) {
    TypeInfo& info = of(type);
    // Once registered, a type keeps its name, and a different one passed later is ignored.
    if (!info.registered) {
        if (!info.name.empty()) {
            auto old = byName_.find(info.name);
            if (old != byName_.end() && old->second == &info) byName_.erase(old);
        }
        info.name = std::move(name);
    }
    byName_[info.name] = &info;
    return info;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [n, info] : byName_)
        out.push_back(n);
    return out;
}

} // namespace engine
