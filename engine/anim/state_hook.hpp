#pragma once
// Behaviour attached to animation states by name: each animator gets its own instance per state, told
// when the state is entered, updated (with its normalised time) and left.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/anim/anim_controller.hpp"

namespace engine {

class Object;
class StateAnimator;

struct StateContext {
    StateAnimator& animator;
    Object& object;
    int layer;
    const AnimState& state;
};

// The settings data gives one hook of one state, read by the hook when it is made.
class HookSettings {
public:
    explicit HookSettings(const std::vector<HookSetting>& settings) : settings_(settings) {}
    bool has(std::string_view name) const { return find(name) != nullptr; }
    bool getBool(std::string_view name, bool fallback = false) const;
    int getInt(std::string_view name, int fallback = 0) const;
    float getFloat(std::string_view name, float fallback = 0) const;
    std::string getString(std::string_view name, const std::string& fallback = {}) const;

private:
    const MethodArg* find(std::string_view name) const;
    const std::vector<HookSetting>& settings_;
};

class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void configure(const HookSettings& settings) {}
    virtual void enter(StateContext& ctx) {}
    virtual void update(StateContext& ctx, float normalisedTime) {}
    virtual void exit(StateContext& ctx) {}
};

// Hook classes by data name.
class StateHookRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateHook>()>;
    static StateHookRegistry& instance();
    void add(std::string name, Factory factory);
    bool has(std::string_view name) const;
    // Null when no class has that name.
    std::unique_ptr<StateHook> create(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

template <class T> void registerStateHook(std::string name) {
    static_assert(std::is_base_of_v<StateHook, T>);
    StateHookRegistry::instance().add(std::move(name),
                                      [] { return std::unique_ptr<StateHook>(std::make_unique<T>()); });
}

} // namespace engine
