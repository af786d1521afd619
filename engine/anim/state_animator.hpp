#pragma once
// Plays an animation controller on its object: parameter values, the current state and time of each
// layer, clip events called by name on the object's components, and state hooks. Advanced by the
// Animation module once per frame, after the routines.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_hook.hpp"
#include "engine/core/component.hpp"

namespace engine {

class Animation;

// Which time the animator follows; interface animators run on unscaled time, so they go on at time scale 0.
enum class AnimClock { Scaled, Unscaled };
std::vector<std::string> enumNames(AnimClock);

class StateAnimator : public Component {
public:
    // Data. Assigning `controller` directly takes effect at the next update or setter; setController
    // applies it at once.
    std::shared_ptr<AnimController> controller;
    AnimClock clock = AnimClock::Scaled;
    float speed = 1;

    StateAnimator() = default;
    // A copy (instantiation) takes the data, not the playing state.
    StateAnimator(const StateAnimator& other);
    ~StateAnimator() override;

    static void describe(TypeBuilder<StateAnimator>& t);

    // Same controller: nothing happens. Another one (an override set counts as another): parameters take
    // its defaults at once and every layer enters its default state at the next update.
    void setController(std::shared_ptr<AnimController> c);

    // Parameters. A trigger stays set until a transition consumes it. The bool setter sets or clears a
    // trigger and is ignored on float and int parameters. An unknown name warns and does nothing.
    void setBoolParam(std::string_view name, bool value);
    void setTriggerParam(std::string_view name);
    void resetTriggerParam(std::string_view name);
    void setFloatParam(std::string_view name, float value);
    void setIntParam(std::string_view name, int value);
    bool getBoolParam(std::string_view name) const;
    float getFloatParam(std::string_view name) const;
    int getIntParam(std::string_view name) const;
    // Names and types in data order; empty without a controller.
    const std::vector<AnimParameter>& parameters() const;
    bool hasParameter(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // Every layer is evaluated whatever its weight.
    void setLayerMix(int layer, float weight);
    float layerMix(int layer) const;
    void setSpeed(float s) { speed = s; }
    float getSpeed() const { return speed; }

    // The current state of a layer ("" when none), its time normalised by the clip length (growing past 1).
    const std::string& stateName(int layer = 0) const;
    const AnimState* currentState(int layer = 0) const;
    float normalisedTime(int layer = 0) const;
    bool isInState(std::string_view name, int layer = 0) const;
    // Switches at once: the current state's exit hooks, then the new state's enter hooks.
    void playState(std::string_view name, int layer = 0, float normalisedTime = 0);

    // Called by the Animation module in phase 7 with the frame's time on this animator's clock.
    void advance(double dt);
    // The object became active again: default states and parameter defaults.
    void restart();

protected:
    void wake() override;

private:
    struct LayerRun {
        int state = -1;
        double time = 0; // seconds of clip time
        float weight = 1;
        bool entered = false;
        bool freshEntry = true; // an event at the entry time still fires
    };
    struct HookSlot {
        int layer;
        int state;
        std::string type;
        std::unique_ptr<StateHook> hook;
    };

    void sync();
    void rebuild();
    int param(std::string_view name, const char* op) const;
    void warn(const std::string& text) const;
    bool layerOk(int layer, const char* op) const;
    const AnimState& stateOf(int layer) const;
    void updateLayer(size_t layer, double dt);
    void fireEvents(const AnimState& s, double prevNorm, double norm, bool inclusive, uint64_t generation);
    bool transitionReady(const AnimTransition& t, const AnimState& s, double prevNorm, double norm) const;
    void takeTransition(size_t layer, const AnimTransition& t);
    void enterState(size_t layer, int state, double time);
    enum class HookCall { Enter, Update, Exit };
    // False when a hook changed the animator's controller or this layer's state.
    bool runHooks(size_t layer, int state, HookCall call, float normalisedTime = 0);
    void callEvent(const ClipEvent& e);

    std::shared_ptr<AnimController> playing_;
    std::vector<AnimValue> values_;
    std::vector<LayerRun> layers_;
    std::vector<HookSlot> hooks_; // by layer, then state, then data order
    std::vector<std::vector<HookSlot>> retired_;
    int hookDepth_ = 0;
    uint64_t builds_ = 0;
    uint64_t generation_ = 0; // bumped on every state change and controller swap
    Animation* module_ = nullptr;
};

} // namespace engine
