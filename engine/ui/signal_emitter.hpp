#pragma once
// Scene data for a timeline on the same object: at `time`, call `method` (of `component` when given) on
// `target` with the argument of the chosen kind.
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

enum class SignalArg { None, Bool, Int, Float, String, Object };
std::vector<std::string> enumNames(SignalArg);

class SignalEmitter : public Component {
public:
    float time = 0;
    Ref<Object> target;
    std::string component;
    std::string method;
    SignalArg argKind = SignalArg::None;
    bool boolArg = false;
    int intArg = 0;
    float floatArg = 0;
    std::string stringArg;
    Ref<Object> objectArg;

    static void describe(TypeBuilder<SignalEmitter>& t);
    MethodArg argument() const;
};

} // namespace engine
