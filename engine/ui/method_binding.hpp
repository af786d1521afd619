#pragma once
// One call bound in scene data: a target object, a component class on it, a method registered by name and
// an optional argument. Without an argument, a method taking the event's value receives that value.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

class Object;

struct MethodBinding {
    Ref<Object> target;
    std::string component; // class name; empty: every component of the target registering the method
    std::string method;
    MethodArg arg; // monostate: none

    // Calls the method on the matching components, in component order; failures are logged.
    void invoke(const MethodArg& eventValue = {}) const;
};

} // namespace engine
