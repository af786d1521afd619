#pragma once
// The hero's silhouette, drawn where scenery hides him: a second set of sprites that follows the body's
// own. Each silhouette sprite shows exactly while the body sprite of the same name was drawn on screen in
// the last frame, until the silhouette is switched off for good.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class SpriteView;
}

namespace game {

class SilhouetteController : public engine::Component {
public:
    using SpriteRef = engine::Ref<engine::SpriteView>;

    static void describe(engine::TypeBuilder<SilhouetteController>& t);

    std::vector<SpriteRef> silhouettes;
    std::vector<SpriteRef> normalSprites;
    bool disableSilhouette = false;
    // Silhouette by object name; the names are unique within one silhouette.
    std::map<std::string, SpriteRef, std::less<>> silhouetteMap;

    void begin() override;
    void frame() override;

    void SpriteRendererHasChanged(engine::SpriteView& thisSpriteR, bool active);
    void DisableSilhouette();
};

} // namespace game
