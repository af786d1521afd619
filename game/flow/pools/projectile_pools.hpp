#pragma once
// The scene's pools of things that traps and spawners throw or place again and again: shurikens, small
// rocks, lava balls, moving platforms and (on lava maps) falling lava platforms.
#include <optional>

#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"
#include "game/enemies/projectiles/shuriken.hpp"
#include "game/flow/pools/generic_object_pool.hpp"
#include "game/level/chases/platform_lava_fall.hpp"
#include "game/level/hazards/giant_rock.hpp"
#include "game/level/platforms/new_plat_move.hpp"

namespace game {

class ProjectilePools : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ProjectilePools>& t);

    // The scene's pools, set when they wake.
    static inline engine::Ref<ProjectilePools> Instance;

    engine::TemplateRef shurikenPrefab;
    engine::TemplateRef miniRocksPrefab;
    engine::TemplateRef lavaBallPrefab;
    engine::TemplateRef newPlatMovePrefab;
    engine::TemplateRef platformLavaFallPrefab;

    // Made at wake; the lava-platform pool only on maps with falling lava platforms.
    std::optional<GenericObjectPool<Shuriken>> shurikenPool;
    std::optional<GenericObjectPool<GiantRock>> miniRocksPool;
    std::optional<GenericObjectPool<Shuriken>> lavaBallPool;
    std::optional<GenericObjectPool<NewPlatMove>> newPlatMovePool;
    std::optional<GenericObjectPool<PlatformLavaFall>> platformLavaFallPool;

    bool lava = false;

    void wake() override;

    Shuriken* GetShuriken();
    void ReturnShuriken(engine::Ref<Shuriken> obj);
    Shuriken* GetLavaBall();
    void ReturnLavaBall(engine::Ref<Shuriken> obj);
    GiantRock* GetMiniRock();
    void ReturnMiniRock(engine::Ref<GiantRock> obj);
    NewPlatMove* GetNewPlatMove();
    void ReturnNewPlatMove(engine::Ref<NewPlatMove> obj);
    PlatformLavaFall* GetPlatformLavaFall();
    void ReturnPlatformLavaFall(engine::Ref<PlatformLavaFall> obj);
};

} // namespace game
