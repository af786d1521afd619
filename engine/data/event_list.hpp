#pragma once
// Event bindings set in data: calls of registered methods on components of the same file, each with an
// optional argument. Written as a list of {"target": path, "component": "Type", "method": "Name",
// "arg": value}; without "component" the method is called on every component of the target object that
// registers it.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

struct EventBinding {
    Ref<Object> target;
    Ref<Component> component; // empty: call by name on the target object
    std::string componentType;
    std::string method;
    MethodArg arg;
};

class EventList {
public:
    // Calls every binding in order; a throwing method is logged and the next one runs. A binding whose
    // target is gone is skipped with a warning.
    void invoke() const;
    void add(Component& target, std::string method, MethodArg arg = {});
    void add(EventBinding binding) { bindings_.push_back(std::move(binding)); }
    void clear() { bindings_.clear(); }
    bool empty() const { return bindings_.empty(); }
    size_t size() const { return bindings_.size(); }
    const std::vector<EventBinding>& bindings() const { return bindings_; }

private:
    std::vector<EventBinding> bindings_;
};

template <> struct FieldTraits<EventList> { static const FieldType& type(); };

} // namespace engine
