#pragma once
// An enemy's arrow: counted against the scene's cap of live arrows of its kind (the oldest goes), turned
// along its flight, and harmless a tenth of a second after it first hits anything. A miss tells its
// archer that its shots can fail.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Body;
class SoundSource;
struct Collision;
} // namespace engine

namespace game {

class GameManager;
class PlayersController;

class Arrow : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Arrow>& t);

    // Seconds from the first hit until the arrow no longer hurts.
    static constexpr double kHarmlessAfter = 0.1;

    engine::Ref<GameManager> gM;
    engine::Ref<engine::Body> rB;
    bool hasHit = false;
    bool fromArcher = false;
    int arrowNum = 0;
    engine::Ref<engine::SoundSource> hitSource;
    engine::Ref<PlayersController> pContr;
    // The archer that shot it; empty for other shooters.
    engine::Ref<engine::Object> goblinsArcher;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;

    engine::Routine NotHurting();

private:
    void markShootFailed();
};

} // namespace game
