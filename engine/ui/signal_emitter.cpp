/*
 * Lists a timeline signal's fields for scene data and picks the one argument its call carries.
 */
#include "engine/ui/signal_emitter.hpp"

namespace engine {

// The names follow the enumerators' order, None first, so a new kind takes the same place in both
// lists.
std::vector<std::string> enumNames(SignalArg) {
    return {"None", "Bool", "Int", "Float", "String", "Object"};
}

void SignalEmitter::describe(TypeBuilder<SignalEmitter>& t) {
    t.field("time", &SignalEmitter::time)
        .field("target", &SignalEmitter::target)
        .field("component", &SignalEmitter::component)
        .field("method", &SignalEmitter::method)
        .field("argKind", &SignalEmitter::argKind)
        .field("boolArg", &SignalEmitter::boolArg)
        .field("intArg", &SignalEmitter::intArg)
        .field("floatArg", &SignalEmitter::floatArg)
        .field("stringArg", &SignalEmitter::stringArg)
        .field("objectArg", &SignalEmitter::objectArg);
}

// argKind alone decides which stored argument is used; values left in the other fields have no
// effect.
MethodArg SignalEmitter::argument() const {
    switch (argKind) {
    case SignalArg::None:
        return {};
    case SignalArg::Bool:
        return boolArg;
    case SignalArg::Int:
        return intArg;
    case SignalArg::Float:
        return floatArg;
    case SignalArg::String:
        return stringArg;
    case SignalArg::Object:
        return objectArg;
    }
    // Reached when argKind holds a number outside the enumerators.
    return {};
}

} // namespace engine
