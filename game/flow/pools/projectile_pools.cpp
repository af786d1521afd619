/*
 * Owns one pool for each kind of object that traps and spawners reuse. wake builds the pools from
 * the prefab fields and publishes this component as Instance, so callers use the Get methods only
 * after that. An object taken with a Get method goes back through the matching Return method. Both
 * directions pass through the take and giveBack helpers, which tolerate a pool that was never
 * built.
 */
#include "game/flow/pools/projectile_pools.hpp"

#include "engine/core/log.hpp"

namespace game {

void ProjectilePools::describe(engine::TypeBuilder<ProjectilePools>& t) {
    t.field("shurikenPrefab", &ProjectilePools::shurikenPrefab)
        .field("miniRocksPrefab", &ProjectilePools::miniRocksPrefab)
        .field("lavaBallPrefab", &ProjectilePools::lavaBallPrefab)
        .field("newPlatMovePrefab", &ProjectilePools::newPlatMovePrefab)
        .field("platformLavaFallPrefab", &ProjectilePools::platformLavaFallPrefab)
        .field("lava", &ProjectilePools::lava);
}

void ProjectilePools::wake() {
    Instance = this;
    engine::World& w = world();
    engine::Object* self = &object();
    shurikenPool.emplace(w, shurikenPrefab, 5, 20, self);
    miniRocksPool.emplace(w, miniRocksPrefab, 5, 20, self);
    lavaBallPool.emplace(w, lavaBallPrefab, 5, 10, self);
    newPlatMovePool.emplace(w, newPlatMovePrefab, 5, 10, self);
    // lava must be set before wake, because no other step here builds this pool.
    if (lava) platformLavaFallPool.emplace(w, platformLavaFallPrefab, 100, 200, self);
}

// Before wake (or after a failed one) there is nothing to hand out.
template <class T> static T* take(std::optional<GenericObjectPool<T>>& pool) {
    // A null result also covers the pool that is not built, so callers check the pointer before
    // using it.
    return pool ? pool->Get() : nullptr;
}

template <class T> static void giveBack(std::optional<GenericObjectPool<T>>& pool, engine::Ref<T> obj) {
    // Without a pool the call does nothing and the object stays as it is.
    if (pool) pool->ReturnToPool(obj);
}

Shuriken* ProjectilePools::GetShuriken() {
    return take(shurikenPool);
}
void ProjectilePools::ReturnShuriken(engine::Ref<Shuriken> obj) {
    giveBack(shurikenPool, obj);
}
Shuriken* ProjectilePools::GetLavaBall() {
    return take(lavaBallPool);
}
// Lava balls and shurikens share one type, so the compiler cannot catch a return to the wrong
// pool.
void ProjectilePools::ReturnLavaBall(engine::Ref<Shuriken> obj) {
    giveBack(lavaBallPool, obj);
}
GiantRock* ProjectilePools::GetMiniRock() {
    return take(miniRocksPool);
}
void ProjectilePools::ReturnMiniRock(engine::Ref<GiantRock> obj) {
    giveBack(miniRocksPool, obj);
}
NewPlatMove* ProjectilePools::GetNewPlatMove() {
    NewPlatMove* plat = take(newPlatMovePool);
    // A platform used before starts its run afresh, not where its last run left it.
    if (plat) plat->ResetFromTemplate();
    return plat;
}
void ProjectilePools::ReturnNewPlatMove(engine::Ref<NewPlatMove> obj) {
    // Whatever rides the platform must not vanish with it into the pool.
    if (obj && !obj->object().pendingDestroy()) obj->DropRiders();
    giveBack(newPlatMovePool, obj);
}

PlatformLavaFall* ProjectilePools::GetPlatformLavaFall() {
    if (!platformLavaFallPool) {
        engine::log::error("ProjectilePools: this map has no lava platforms (lava is off)");
        return nullptr;
    }
    return platformLavaFallPool->Get();
}

// Null or dying platforms stop here with a warning and never reach the pool.
void ProjectilePools::ReturnPlatformLavaFall(engine::Ref<PlatformLavaFall> obj) {
    if (!obj || obj->object().pendingDestroy()) {
        engine::log::warning("Tried to return a null or destroyed PlatformLavaFall to the pool.");
        return;
    }
    giveBack(platformLavaFallPool, obj);
}

} // namespace game
