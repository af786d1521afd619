#pragma once
// A character of the maps: a shopkeeper who vanishes in a puff when his part is over, or a passer-by who
// walks to and fro for ever (five seconds walking, two standing). A keeper who leaves the view may close
// his shop behind him.
#include <memory>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Body;
class SoundSource;
class SpriteView;
class StateAnimator;
} // namespace engine

namespace game {

class ShopController;

class NPC : public engine::Component {
public:
    static void describe(engine::TypeBuilder<NPC>& t);

    bool npcIsShopKeeper = false;
    engine::TemplateRef disappear;
    std::shared_ptr<engine::Clip> disapearSound;
    engine::Ref<engine::SoundSource> audioSource;
    engine::Ref<engine::SpriteView> spriteRenderer;
    engine::Ref<engine::StateAnimator> animator;
    engine::Vec2 movementDir{};
    engine::Ref<engine::Body> rB;
    float moveSpeed = 0;
    bool walking = false;
    engine::Ref<ShopController> actualShop;

    void begin() override;
    void frame() override;
    void becameInvisible() override;

    // True: the character vanishes (its sound, its puff, its sprite see-through). False: nothing.
    void ConversationEnded(bool _DisapearNPC);
    void NPCSmallWalk();
    engine::Routine WalkAndChangeDirection();
};

} // namespace game
