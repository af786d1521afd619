/*
 * Keeps a slider's value within its range and changes it from code, sideways moves and pointer
 * presses. Moves and presses go through setValue, which clamps, stores and then fires the change
 * event.
 */
#include "engine/ui/slider.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/ui/rect_placement.hpp"

namespace engine {

void Slider::describe(TypeBuilder<Slider>& t) {
    describeSelectable(t);
    describeEvent(t, "onChanged", &Slider::changed_);
    t.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("moveStep", &Slider::moveStep)
        .field("value", &Slider::value_);
    t.method("SetValue", &Slider::setValue);
}

// The limits may be given in either order; the smaller serves as the minimum.
float Slider::clamped(float v) const {
    float lo = minValue < maxValue ? minValue : maxValue;
    float hi = minValue < maxValue ? maxValue : minValue;
    if (!(v >= lo)) v = lo; // NaN lands on the minimum
    if (v > hi) v = hi;
    if (wholeNumbers) v = std::round(v);
    return v;
}

// Compares after clamping, so pushing 1.5 at a 0..1 slider already at 1 fires nothing.
void Slider::setValue(float v) {
    float c = clamped(v);
    if (c == value_) return;
    value_ = c;
    changed_.fire(c);
}

float Slider::normalisedValue() const {
    float range = maxValue - minValue;
    return range != 0 ? (value_ - minValue) / range : 0;
}

void Slider::setNormalisedValue(float t) {
    setValue(minValue + (maxValue - minValue) * t);
}

bool Slider::consumeMove(MoveDirection dir) {
    if (dir != MoveDirection::Left && dir != MoveDirection::Right) return false;
    // A neighbour that way wins: the move is left for navigation.
    if (neighbour(dir)) return false;
    if (!usable()) return false;
    float stepSize = wholeNumbers ? 1.0f : (maxValue - minValue) * moveStep;
    setValue(value_ + (dir == MoveDirection::Right ? stepSize : -stepSize));
    return true;
}

void Slider::pointerDown(const PointerEvent& e) {
    Selectable::pointerDown(e);
    if (!usable()) return;
    if (auto* rp = get<RectPlacement>()) {
        Rect r = rp->screenRect();
        float w = r.size().x;
        // With the rect's left at 100 and width 200, a press at 150 gives 0.25.
        if (w > 0) setNormalisedValue((e.position.x - r.min.x) / w);
    }
}

} // namespace engine
