/*
 * Registers the concrete interface components, each under a string equal to its class name. Shared
 * bases such as TextComponent and Selectable are not registered here, only the classes built on
 * them.
 */
#include "engine/ui/ui_components.hpp"

#include "engine/ui/activation_clip.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/interface_input.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_placement.hpp"
#include "engine/ui/selection_events.hpp"
#include "engine/ui/signal_emitter.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_view.hpp"
#include "engine/ui/timeline.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/world_text.hpp"

namespace engine {

// The template is instantiated with each class, so a new component needs its header included above
// as well as a line here. The string is separate from the class name: renaming a class leaves the
// registered name as it was.
void registerUiComponents() {
    registerComponent<Canvas>("Canvas");
    registerComponent<CanvasAlpha>("CanvasAlpha");
    registerComponent<RectPlacement>("RectPlacement");
    registerComponent<ImageView>("ImageView");
    registerComponent<Button>("Button");
    registerComponent<Toggle>("Toggle");
    registerComponent<Slider>("Slider");
    registerComponent<SelectionEvents>("SelectionEvents");
    registerComponent<PointerEvents>("PointerEvents");
    registerComponent<TextView>("TextView");
    registerComponent<WorldText>("WorldText");
    registerComponent<Timeline>("Timeline");
    registerComponent<ActivationClip>("ActivationClip");
    registerComponent<SignalEmitter>("SignalEmitter");
    registerComponent<InterfaceInput>("InterfaceInput");
}

} // namespace engine
