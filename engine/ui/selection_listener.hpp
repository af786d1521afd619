#pragma once
// Implemented by components that hear their object gain or lose the interface selection, and the submit
// and cancel inputs while it is selected.
namespace engine {

enum class MoveDirection { Left, Right, Up, Down };

class SelectionListener {
public:
    virtual ~SelectionListener() = default;
    virtual void selected() {}
    virtual void deselected() {}
    virtual void submitted() {}
    virtual void cancelled() {}
};

} // namespace engine
