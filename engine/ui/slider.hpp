#pragma once
// A value between a minimum and a maximum (0..1 by default). `changed` fires whenever the value changes,
// by hand or from code; setSilently changes it without firing. A sideways move with no neighbour that way
// steps the value.
#include "engine/ui/event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float moveStep = 0.1f; // fraction of the range per sideways move

    static void describe(TypeBuilder<Slider>& t);

    float value() const { return value_; }
    void setValue(float v);
    void setSilently(float v) { value_ = clamped(v); }
    // 0..1 across the range.
    float normalisedValue() const;
    void setNormalisedValue(float t);
    Event<float>& changed() { return changed_; }

    bool consumeMove(MoveDirection dir) override;
    void pointerDown(const PointerEvent& e) override;

private:
    float clamped(float v) const;
    float value_ = 0;
    Event<float> changed_;
};

} // namespace engine
