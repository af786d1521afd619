/*
 * Runs one state machine per layer over a shared controller, keeping parameter values, layer times
 * and hook instances per animator. The advance method first syncs with the controller field, then
 * takes each layer through clip time, events, update hooks and at most one transition. Events and
 * hooks may call back into playState, the setters or setController. For that reason generation_ is
 * bumped on each state change, restart and rebuild, and fireEvents, updateLayer and runHooks
 * compare it after such calls and stop when it has moved.
 */
#include "engine/anim/state_animator.hpp"

#include "engine/data/asset_field.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation.hpp"
#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

std::vector<std::string> enumNames(AnimClock) {
    return {"Scaled", "Unscaled"};
}

namespace {
const std::string kNoState;
const std::vector<AnimParameter> kNoParameters;
constexpr double kEpsilon = 1e-9;
} // namespace

// In the copy module_ and playing_ stay null, so its own wake registers it and builds fresh layers
// and hooks.
StateAnimator::StateAnimator(const StateAnimator& other)
    : Component(other), controller(other.controller), clock(other.clock), speed(other.speed) {}

// The module holds a raw pointer, which would dangle if it were not withdrawn here.
StateAnimator::~StateAnimator() {
    if (module_) module_->remove(*this);
}

void StateAnimator::describe(TypeBuilder<StateAnimator>& t) {
    t.field("controller", &StateAnimator::controller);
    t.field("clock", &StateAnimator::clock);
    t.field("speed", &StateAnimator::speed);
}

// The module_ test keeps a repeated wake from adding the animator twice. Syncing here lets the
// getters, which do not sync themselves, see the parameters before the first update.
void StateAnimator::wake() {
    if (!module_) {
        module_ = &app().module<Animation>();
        module_->add(*this);
    }
    sync();
}

// --- Controller ---------------------------------------------------------------------------------------------

void StateAnimator::sync() {
    if (controller != playing_) rebuild();
}

void StateAnimator::setController(std::shared_ptr<AnimController> c) {
    // Both must match: with A playing and B assigned directly to the field, setController(A) has
    // to put the field back, and it restarts A.
    if (c == playing_ && c == controller) return;
    controller = std::move(c);
    rebuild();
}

// Drops all running state and sets it up again from the controller. Layers are only pointed at
// their default state; entered stays false, so the enter hooks run in the next updateLayer and not
// inside the setter that caused the rebuild.
void StateAnimator::rebuild() {
    playing_ = controller;
    ++generation_;
    ++builds_;
    // A hook may swap the controller from inside its own call: its instance lives until the call returns.
    if (hookDepth_ > 0) retired_.push_back(std::move(hooks_));
    hooks_.clear();
    layers_.clear();
    values_.clear();
    if (!playing_) return;
    for (const AnimParameter& p : playing_->parameters())
        values_.push_back(p.defaultValue);
    const auto& layers = playing_->layers();
    layers_.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        layers_[l].weight = layers[l].weight;
        layers_[l].state = layers[l].defaultState;
        for (size_t s = 0; s < layers[l].states.size(); ++s)
            for (const HookEntry& entry : layers[l].states[s].hooks) {
                std::unique_ptr<StateHook> hook = StateHookRegistry::instance().create(entry.type);
                if (!hook) {
                    warn("no state hook class '" + entry.type + "' (state '" + layers[l].states[s].name + "')");
                    continue;
                }
                // A hook whose configure throws is still added and runs with whatever it had set
                // by then.
                try {
                    hook->configure(HookSettings(entry.settings));
                } catch (const std::exception& e) {
                    log::error(entry.type + ".configure on '" + object().path() + "': " + e.what());
                }
                hooks_.push_back({static_cast<int>(l), static_cast<int>(s), entry.type, std::move(hook)});
            }
    }
}

// Resets values without rebuilding, so the hook instances and anything they remember survive. No
// exit hooks run; the new LayerRun has entered false, which makes the next update enter the
// default state and call its enter hooks.
void StateAnimator::restart() {
    if (!playing_) {
        sync();
        return;
    }
    ++generation_;
    const auto& params = playing_->parameters();
    for (size_t i = 0; i < params.size(); ++i)
        values_[i] = params[i].defaultValue;
    const auto& layers = playing_->layers();
    for (size_t l = 0; l < layers.size(); ++l) {
        layers_[l] = LayerRun{};
        layers_[l].weight = layers[l].weight;
        layers_[l].state = layers[l].defaultState;
    }
}

// --- Parameters ---------------------------------------------------------------------------------------------

void StateAnimator::warn(const std::string& text) const {
    log::warning("StateAnimator on '" + object().path() + "': " + text);
}

// Warns on behalf of the caller named in op. The index also fits values_, which rebuild fills in
// parameter order.
int StateAnimator::param(std::string_view name, const char* op) const {
    int i = playing_ ? playing_->parameterIndex(name) : -1;
    if (i < 0) warn(std::string(op) + ": no parameter '" + std::string(name) + "'");
    return i;
}

void StateAnimator::setBoolParam(std::string_view name, bool value) {
    sync();
    int i = param(name, "setBoolParam");
    if (i < 0) return;
    AnimParamType type = playing_->parameters()[static_cast<size_t>(i)].type;
    if (type == AnimParamType::Bool || type == AnimParamType::Trigger) values_[static_cast<size_t>(i)].b = value;
}

void StateAnimator::setTriggerParam(std::string_view name) {
    sync();
    int i = param(name, "setTriggerParam");
    if (i < 0) return;
    if (playing_->parameters()[static_cast<size_t>(i)].type != AnimParamType::Trigger) {
        warn("setTriggerParam: '" + std::string(name) + "' is not a trigger");
        return;
    }
    values_[static_cast<size_t>(i)].b = true;
}

void StateAnimator::resetTriggerParam(std::string_view name) {
    sync();
    int i = param(name, "resetTriggerParam");
    if (i < 0) return;
    if (playing_->parameters()[static_cast<size_t>(i)].type != AnimParamType::Trigger) {
        warn("resetTriggerParam: '" + std::string(name) + "' is not a trigger");
        return;
    }
    values_[static_cast<size_t>(i)].b = false;
}

void StateAnimator::setFloatParam(std::string_view name, float value) {
    sync();
    int i = param(name, "setFloatParam");
    if (i < 0) return;
    if (playing_->parameters()[static_cast<size_t>(i)].type != AnimParamType::Float) {
        warn("setFloatParam: '" + std::string(name) + "' is not a float");
        return;
    }
    values_[static_cast<size_t>(i)].f = value;
}

void StateAnimator::setIntParam(std::string_view name, int value) {
    sync();
    int i = param(name, "setIntParam");
    if (i < 0) return;
    if (playing_->parameters()[static_cast<size_t>(i)].type != AnimParamType::Int) {
        warn("setIntParam: '" + std::string(name) + "' is not an int");
        return;
    }
    values_[static_cast<size_t>(i)].i = value;
}

// The getters read one member without checking the type or converting: getFloatParam on an int
// parameter gives f, not the integer.
bool StateAnimator::getBoolParam(std::string_view name) const {
    int i = param(name, "getBoolParam");
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

float StateAnimator::getFloatParam(std::string_view name) const {
    int i = param(name, "getFloatParam");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.f;
}

int StateAnimator::getIntParam(std::string_view name) const {
    int i = param(name, "getIntParam");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}

const std::vector<AnimParameter>& StateAnimator::parameters() const {
    return playing_ ? playing_->parameters() : kNoParameters;
}

bool StateAnimator::hasParameter(std::string_view name) const {
    return playing_ && playing_->parameterIndex(name) >= 0;
}

// --- Layers and states --------------------------------------------------------------------------------------

bool StateAnimator::layerOk(int layer, const char* op) const {
    if (layer >= 0 && layer < layerCount()) return true;
    warn(std::string(op) + ": no layer " + std::to_string(layer));
    return false;
}

void StateAnimator::setLayerMix(int layer, float weight) {
    sync();
    if (layerOk(layer, "setLayerMix")) layers_[static_cast<size_t>(layer)].weight = weight;
}

float StateAnimator::layerMix(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.f;
}

// Needs a controller, a layer in range and a state of 0 or more; currentState checks these for its
// callers.
const AnimState& StateAnimator::stateOf(int layer) const {
    return playing_->layers()[static_cast<size_t>(layer)]
        .states[static_cast<size_t>(layers_[static_cast<size_t>(layer)].state)];
}

// A missing controller needs no test of its own, since rebuild then leaves layers_ empty. The
// default state is reported even before the layer has entered it.
const AnimState* StateAnimator::currentState(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[static_cast<size_t>(layer)].state < 0) return nullptr;
    return &stateOf(layer);
}

const std::string& StateAnimator::stateName(int layer) const {
    const AnimState* s = currentState(layer);
    return s ? s->name : kNoState;
}

float StateAnimator::normalisedTime(int layer) const {
    const AnimState* s = currentState(layer);
    return s ? static_cast<float>(layers_[static_cast<size_t>(layer)].time / s->length) : 0.f;
}

bool StateAnimator::isInState(std::string_view name, int layer) const {
    const AnimState* s = currentState(layer);
    return s && s->name == name;
}

// Naming the current state restarts it, exit and enter hooks included. Starting at 0.5 in a 0.6 s
// clip sets the time to 0.3 s; events before that point are passed over for this cycle, and one
// exactly at it still fires.
void StateAnimator::playState(std::string_view name, int layer, float normalisedTime) {
    sync();
    if (!playing_) {
        warn("playState: no controller");
        return;
    }
    if (!layerOk(layer, "playState")) return;
    auto l = static_cast<size_t>(layer);
    int target = playing_->layers()[l].findState(name);
    if (target < 0) {
        warn("playState: no state '" + std::string(name) + "' in layer " + std::to_string(layer));
        return;
    }
    // Exit hooks are owed only if the state was entered. A false result means a hook already
    // changed the animator, and that change wins.
    if (layers_[l].entered && layers_[l].state >= 0) {
        if (!runHooks(l, layers_[l].state, HookCall::Exit)) return;
    }
    const AnimState& s = playing_->layers()[l].states[static_cast<size_t>(target)];
    enterState(l, target, static_cast<double>(normalisedTime) * s.length);
}

// The fields are written before the hooks run, because an enter hook may call playState and the
// state it picks must not be overwritten afterwards. The bump tells any round of calls already
// under way to stop.
void StateAnimator::enterState(size_t layer, int state, double time) {
    ++generation_;
    LayerRun& run = layers_[layer];
    run.state = state;
    run.time = time;
    run.entered = true;
    run.freshEntry = true;
    runHooks(layer, state, HookCall::Enter);
}

// --- Update -------------------------------------------------------------------------------------------------

void StateAnimator::advance(double dt) {
    sync();
    if (!playing_) return;
    std::shared_ptr<AnimController> keep = playing_; // hooks and events may swap the controller
    // Layers run in index order over the same values_, so a trigger consumed by layer 0 is already
    // clear when layer 1 tests it.
    for (size_t l = 0; l < layers_.size(); ++l) {
        updateLayer(l, dt);
        // A swap mid-update restarts everything at the next update; the rest of this one is moot.
        if (playing_ != keep) return;
    }
}

void StateAnimator::updateLayer(size_t layer, double dt) {
    if (layers_[layer].state < 0) return;
    if (!layers_[layer].entered) enterState(layer, layers_[layer].state, 0);
    // Read after the entry, whose own bump would otherwise be taken for a change made by an event.
    // The counter covers all layers, so an event that moves another layer also ends this layer's
    // update.
    uint64_t generation = generation_;

    LayerRun& run = layers_[layer];
    const AnimState& s = stateOf(static_cast<int>(layer));
    double prevNorm = run.time / s.length;
    // Time is in seconds and keeps growing past the clip's end. With dt 0.1, speed 2, state speed
    // 1 and a 0.5 s clip it gains 0.2 s, or 0.4 normalised. Negative speeds run back no further
    // than 0.
    run.time = std::max(0.0, run.time + dt * static_cast<double>(speed) * static_cast<double>(s.speed));
    double norm = run.time / s.length;
    bool inclusive = run.freshEntry;
    run.freshEntry = false;

    fireEvents(s, prevNorm, norm, inclusive, generation);
    if (generation_ != generation) return;
    // Update hooks come before the transitions, so parameters they set count in this same frame.
    if (!runHooks(layer, layers_[layer].state, HookCall::Update, static_cast<float>(norm))) return;

    const AnimLayer& data = playing_->layers()[layer];
    // Any-state transitions outrank the state's own, and within each list the first ready one in
    // data order wins. The layer stops there, so the new state's time first moves in the next
    // update.
    for (const AnimTransition& t : data.anyState) {
        if (t.to == layers_[layer].state && !t.canTransitionToSelf) continue;
        if (transitionReady(t, s, prevNorm, norm)) {
            takeTransition(layer, t);
            return;
        }
    }
    for (const AnimTransition& t : s.transitions)
        if (transitionReady(t, s, prevNorm, norm)) {
            takeTransition(layer, t);
            return;
        }
}

// Each event fires at most once per update, in order of first occurrence: a frame that wraps a looping
// state several times (a fast-forward) still reports each event once.
void StateAnimator::fireEvents(const AnimState& s, double prevNorm, double norm, bool inclusive, uint64_t generation) {
    if (s.events.empty() || norm < prevNorm) return;
    auto reached = [&](double at) { return at <= norm + kEpsilon; };
    // The window is open at prevNorm and closed at norm: moving from 0.4 to 0.5 fires an event at
    // 0.5, and the next frame does not repeat it. The first update after an entry includes the
    // start too, so an event at 0 is not lost.
    auto after = [&](double at) { return inclusive ? at >= prevNorm - kEpsilon : at > prevNorm + kEpsilon; };
    if (!s.loop) {
        for (const ClipEvent& e : s.events) {
            if (after(e.time) && reached(e.time)) callEvent(e);
            if (generation_ != generation) return;
        }
        return;
    }
    // The first pass covers the cycle prevNorm lies in, the second the one after it. From 0.9 to
    // 1.2, an event at 0.95 fires in the first pass and one at 0.1 in the second, as 1.1.
    double cycle = std::floor(prevNorm);
    double frac = prevNorm - cycle;
    for (const ClipEvent& e : s.events) {
        double at = cycle + e.time;
        if (after(at) && reached(at)) callEvent(e);
        if (generation_ != generation) return;
    }
    // One further cycle is enough, as every event left over has its next occurrence there. From
    // 0.2 to 5.0, an event at 0.5 fires above and is skipped here, while one at 0.1 fires as 1.1.
    for (const ClipEvent& e : s.events) {
        bool firedAbove = inclusive ? e.time >= frac - kEpsilon : e.time > frac + kEpsilon;
        if (firedAbove && reached(cycle + e.time)) continue;
        if (reached(cycle + 1 + e.time)) callEvent(e);
        if (generation_ != generation) return;
    }
}

void StateAnimator::callEvent(const ClipEvent& e) {
    Object& o = object();
    bool receiver = false;
    for (const auto& c : o.components())
        if (c->typeInfo().method(e.method)) {
            receiver = true;
            break;
        }
    if (!receiver) {
        warn("event '" + e.method + "' has no receiver");
        return;
    }
    world().callByName(o, e.method, e.arg);
}

bool StateAnimator::transitionReady(const AnimTransition& t, const AnimState& s, double prevNorm, double norm) const {
    if (t.hasExitTime) {
        double exit = t.exitTime;
        if (norm < exit - kEpsilon) return false;
        if (s.loop && norm >= 1.0) {
            // In later loops the exit point comes round again at the same fraction of each cycle.
            double f = exit - std::floor(exit);
            double cycleStart = std::floor(norm);
            bool inFraction = norm - cycleStart >= f - kEpsilon;
            // Catches a step that jumps over the exit point into a new cycle. With exit 0.95,
            // going from 0.9 to 1.02 gives lastPoint 0.95 and passes, while 0.97 to 1.02 does not
            // and waits for 1.95.
            double lastPoint = cycleStart - 1 + f;
            bool crossed = lastPoint >= exit - kEpsilon && prevNorm < lastPoint;
            if (!inFraction && !crossed) return false;
        }
    }
    // Every condition must hold; an empty list passes and leaves the exit time alone to decide.
    for (const AnimCondition& c : t.conditions) {
        const AnimValue& v = values_[static_cast<size_t>(c.parameter)];
        AnimParamType type = playing_->parameters()[static_cast<size_t>(c.parameter)].type;
        auto number = [&] { return type == AnimParamType::Int ? static_cast<float>(v.i) : v.f; };
        bool holds = false;
        switch (c.op) {
        case ConditionOp::IsTrue:
        case ConditionOp::Trigger:
            holds = v.b;
            break;
        case ConditionOp::IsFalse:
            holds = !v.b;
            break;
        case ConditionOp::Greater:
            holds = number() > c.threshold;
            break;
        case ConditionOp::Less:
            holds = number() < c.threshold;
            break;
        case ConditionOp::Equals:
            // Ints compare with the threshold rounded to the nearest integer, so 2.6 tests for 3;
            // floats compare exactly.
            holds = type == AnimParamType::Int ? v.i == static_cast<int>(std::lround(c.threshold)) : v.f == c.threshold;
            break;
        case ConditionOp::NotEquals:
            holds = type == AnimParamType::Int ? v.i != static_cast<int>(std::lround(c.threshold)) : v.f != c.threshold;
            break;
        }
        if (!holds) return false;
    }
    return true;
}

// Triggers are cleared before the exit hooks, so one that a hook sets again is kept for a later
// transition. They stay consumed even if a hook moves the layer elsewhere and this transition is
// dropped.
void StateAnimator::takeTransition(size_t layer, const AnimTransition& t) {
    int to = t.to;
    for (const AnimCondition& c : t.conditions)
        if (playing_->parameters()[static_cast<size_t>(c.parameter)].type == AnimParamType::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    if (!runHooks(layer, layers_[layer].state, HookCall::Exit)) return;
    enterState(layer, to, 0);
}

// Calls the hooks of one state in data order. An exception is logged and does not by itself keep
// the next hook from running.
bool StateAnimator::runHooks(size_t layer, int state, HookCall call, float normalisedTime) {
    uint64_t generation = generation_;
    uint64_t builds = builds_;
    std::shared_ptr<AnimController> keep = playing_; // the state data outlives a swap made by a hook
    const AnimState& s = playing_->layers()[layer].states[static_cast<size_t>(state)];
    for (size_t i = 0; i < hooks_.size(); ++i) {
        HookSlot& slot = hooks_[i];
        if (slot.layer != static_cast<int>(layer) || slot.state != state) continue;
        StateContext ctx{*this, object(), static_cast<int>(layer), s};
        const char* what = call == HookCall::Enter ? ".enter" : call == HookCall::Update ? ".update" : ".exit";
        ++hookDepth_;
        try {
            switch (call) {
            case HookCall::Enter:
                slot.hook->enter(ctx);
                break;
            case HookCall::Update:
                slot.hook->update(ctx, normalisedTime);
                break;
            case HookCall::Exit:
                slot.hook->exit(ctx);
                break;
            }
        } catch (const std::exception& e) {
            log::error(slot.type + what + " on '" + object().path() + "': " + e.what());
        } catch (...) {
            log::error(slot.type + what + " on '" + object().path() + "': unknown exception");
        }
        // Hooks can nest through playState, so retired ones are freed only when the outermost call
        // has returned. After a swap slot may then dangle, which is why the check below has to
        // come before any further use of it.
        if (--hookDepth_ == 0) retired_.clear();
        // A hook that swapped the controller or moved the layer ends this round of calls.
        if (builds_ != builds || generation_ != generation) return false;
    }
    return true;
}

} // namespace engine
