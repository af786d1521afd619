#pragma once
// An animation controller asset: the parameters, layers, states, transitions and clip events a
// StateAnimator plays. Shared by every animator that holds it; read from JSON or derived from another
// controller by replacing clips (an override set).
//
// JSON form of a controller:
//   {
//     "name": "Hero",
//     "parameters": [ {"name": "Walking", "type": "bool",  "default": false},
//                     {"name": "Die",     "type": "trigger"},
//                     {"name": "Speed",   "type": "float", "default": 0.5},
//                     {"name": "Hits",    "type": "int",   "default": 0} ],
//     "layers": [ {
//       "name": "Base", "weight": 1, "default": "Idle",
//       "states": [ {
//         "name": "Idle", "clip": "idle", "length": 1.0, "speed": 1, "loop": true,
//         "hooks": ["AttackProceede", {"type": "Peck", "settings": {"pecksCount": 3}}],
//         "events": [ {"time": 0.5, "method": "Step"}, {"time": 0.9, "method": "Hit", "arg": 2} ],
//         "transitions": [ {"to": "Walk", "conditions": [{"param": "Walking", "op": "true"}]},
//                          {"to": "Rest", "exitTime": 0.95, "duration": 0.1} ]
//       } ],
//       "anyState": [ {"to": "Dead", "conditions": [{"param": "Die", "op": "trigger"}]} ]
//     } ]
//   }
// Parameter types: "bool", "trigger", "float", "int". Condition ops: "true" and "false" (bool), "trigger",
// and "greater", "less", "equals", "notEquals" with a "value" (float and int). A state's clip defaults to its
// name, its length to 1 s, its speed to 1, loop to false; a layer's default state to its first, its weight to
// 1 for the first layer and 0 for the others. An event's "arg" may be a bool,
// an integer, a number or a string. Any-state transitions skip the current state unless
// "canTransitionToSelf" is true.
//
// JSON form of an override set (the base is found by name through the resolver):
//   { "name": "HeroBow", "base": "Hero",
//     "clips": [ {"original": "attack", "clip": "attackBow", "length": 0.6} ] }
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_registry.hpp"

namespace engine {

enum class AnimParamType { Bool, Trigger, Float, Int };
const char* animParamTypeName(AnimParamType type);

// The value of one parameter; only the member of its type is meaningful.
struct AnimValue {
    bool b = false;
    int i = 0;
    float f = 0;
};

struct AnimParameter {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    AnimValue defaultValue;
};

enum class ConditionOp { IsTrue, IsFalse, Trigger, Greater, Less, Equals, NotEquals };

struct AnimCondition {
    int parameter = -1; // index into the controller's parameters
    ConditionOp op = ConditionOp::IsTrue;
    float threshold = 0; // float and int comparisons
};

struct AnimTransition {
    int to = -1; // state index in the same layer
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;
    float duration = 0; // kept for readers; blending is not simulated
    bool canTransitionToSelf = false;
};

struct ClipEvent {
    float time = 0; // normalised, 0..1
    std::string method;
    MethodArg arg;
};

// A setting given to a state hook by data.
struct HookSetting {
    std::string name;
    MethodArg value;
};

struct HookEntry {
    std::string type;
    std::vector<HookSetting> settings;
};

struct AnimState {
    std::string name;
    std::string clip;
    float length = 1;
    float speed = 1;
    bool loop = false;
    std::vector<HookEntry> hooks;
    std::vector<ClipEvent> events; // sorted by time
    std::vector<AnimTransition> transitions;
};

struct AnimLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0; // -1 when the layer has no states
    std::vector<AnimState> states;
    std::vector<AnimTransition> anyState;

    int findState(std::string_view stateName) const;
};

// One clip of a base controller replaced in an override set.
struct ClipOverride {
    std::string original;
    std::string clip;
    float length = 1;
};

class AnimController {
public:
    using BaseResolver = std::function<std::shared_ptr<const AnimController>(const std::string& name)>;

    // Reads either form above. Bad JSON, a wrong value type or an override whose base cannot be resolved
    // logs an error and gives nullptr; dubious parts (unknown states or parameters in transitions,
    // transitions with neither exit time nor conditions) are dropped with a warning.
    static std::shared_ptr<AnimController> fromJson(const std::string& text, const BaseResolver& resolveBase = {});
    // A controller of its own with the base's states, in which every state playing `original` plays the new
    // clip with the new length.
    static std::shared_ptr<AnimController> makeOverride(std::shared_ptr<const AnimController> base,
                                                        const std::vector<ClipOverride>& clips, std::string name = {});

    AnimController() = default;
    AnimController(std::string name, std::vector<AnimParameter> parameters, std::vector<AnimLayer> layers);

    const std::string& name() const { return name_; }
    const std::vector<AnimParameter>& parameters() const { return parameters_; }
    const std::vector<AnimLayer>& layers() const { return layers_; }
    int parameterIndex(std::string_view paramName) const;
    // The controller an override set was made from; null for a plain controller.
    const std::shared_ptr<const AnimController>& base() const { return base_; }

private:
    std::string name_;
    std::vector<AnimParameter> parameters_;
    std::vector<AnimLayer> layers_;
    std::shared_ptr<const AnimController> base_;
};

} // namespace engine
