/*
 * Sets a weld's two spring values, raising negatives to 0 (-3 Hz becomes 0, which is rigid), and
 * calls changed() after each write.
 */
#include "engine/physics/weld.hpp"

#include <algorithm>

#include "engine/physics/body.hpp"

namespace engine {

void Weld::setFrequency(float hz) {
    frequency_ = std::max(0.0f, hz);
    changed();
}
void Weld::setDampingRatio(float r) {
    dampingRatio_ = std::max(0.0f, r);
    changed();
}

void Weld::describe(TypeBuilder<Weld>& t) {
    describeCommon(t);
    t.field("frequency", &Weld::frequency_);
    t.field("dampingRatio", &Weld::dampingRatio_);
}

} // namespace engine
