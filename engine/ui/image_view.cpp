/*
 * Describes an image to scene data, limits its fill and tells whether it is shown.
 */
#include "engine/ui/image_view.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

std::vector<std::string> enumNames(FillMode) {
    return {"None", "Horizontal", "Vertical", "Radial"};
}

void ImageView::describe(TypeBuilder<ImageView>& t) {
    t.field("colour", &ImageView::colour)
        .field("fillMode", &ImageView::fillMode)
        .field("fillAmount", &ImageView::fillAmount_)
        .field("pointerTarget", &ImageView::pointerTarget);
}

void ImageView::setFillAmount(float amount) {
    // NaN goes to 0 like any other out-of-range value.
    fillAmount_ = amount >= 1 ? 1 : (amount > 0 ? amount : 0);
}

// Both the component and its nearest canvas have to be showing; an image under no canvas counts as
// not shown.
bool ImageView::shown() const {
    return live() && Canvas::widgetShown(object());
}

} // namespace engine
