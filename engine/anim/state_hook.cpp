/*
 * Looks up typed settings for state hooks and builds hooks by class name. Each getter goes through
 * find and gives the fallback when the name is absent or the type does not fit, so a mistyped
 * setting acts like a missing one. The registry is one shared table of factories, which
 * StateAnimator asks for an instance per hook entry.
 */
#include "engine/anim/state_hook.hpp"

namespace engine {

const MethodArg* HookSettings::find(std::string_view name) const {
    for (const HookSetting& s : settings_)
        if (s.name == name) return &s.value;
    return nullptr;
}

bool HookSettings::getBool(std::string_view name, bool fallback) const {
    const MethodArg* v = find(name);
    if (const bool* b = v ? std::get_if<bool>(v) : nullptr) return *b;
    return fallback;
}

// A float is accepted and cut toward zero, so 2.9 gives 2 and -2.9 gives -2; a bool or string
// gives the fallback.
int HookSettings::getInt(std::string_view name, int fallback) const {
    const MethodArg* v = find(name);
    if (!v) return fallback;
    if (const int* i = std::get_if<int>(v)) return *i;
    if (const float* f = std::get_if<float>(v)) return static_cast<int>(*f);
    return fallback;
}

float HookSettings::getFloat(std::string_view name, float fallback) const {
    const MethodArg* v = find(name);
    if (!v) return fallback;
    if (const float* f = std::get_if<float>(v)) return *f;
    if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return fallback;
}

std::string HookSettings::getString(std::string_view name, const std::string& fallback) const {
    const MethodArg* v = find(name);
    if (const std::string* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
    return fallback;
}

StateHookRegistry& StateHookRegistry::instance() {
    static StateHookRegistry registry;
    return registry;
}

// A second add under the same name replaces the first factory.
void StateHookRegistry::add(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

bool StateHookRegistry::has(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::unique_ptr<StateHook> StateHookRegistry::create(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

} // namespace engine
