/*
 * Contact with the ridden trolley, as trigger or as collision, hides the crystal and spawns one
 * shard per template. A crystal that isn't permanent is then destroyed. A permanent one keeps its
 * object with the outline and light off, and remembers its shards so that the global reset flag
 * can bring it back and clear them away.
 */
#include "game/level/mine/crystal_crash.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/mine/mine_roles.hpp"

namespace game {

using G = GlobalVarsInGame;

void CrystalCrash::describe(engine::TypeBuilder<CrystalCrash>& t) {
    t.field("permanent", &CrystalCrash::permanent);
    t.field("crystalParts", &CrystalCrash::crystalParts);
    t.method("Break", &CrystalCrash::Break);
}

void CrystalCrash::begin() {
    // If the layer is missing and the index is negative, the role test fails for every object and
    // contact never breaks the crystal.
    trolleyLayer = mine::trolleyLayer();
}

void CrystalCrash::triggerBegin(engine::Collider& other) {
    if (mine::isTaggedPlayerOneOn(other.object(), trolleyLayer)) Break();
}
void CrystalCrash::collisionBegin(const engine::Collision& col) {
    if (col.other && mine::isTaggedPlayerOneOn(col.other->object(), trolleyLayer)) Break();
}

void CrystalCrash::Break() {
    if (auto* sprite = get<engine::SpriteView>()) sprite->setEnabled(false);
    const engine::Vec3 at = object().position();
    // Shards become siblings of the crystal, not children, so destroying the crystal below doesn't
    // take them with it.
    for (const engine::TemplateRef& part : crystalParts)
        if (engine::Object* shard = engine::instantiate(world(), part, at, engine::Quat::identity(), object().parent()))
            tmpParts.emplace_back(shard);
    engine::log::info("The crystal '" + object().name() + "' shatters");
    if (!permanent) {
        world().destroy(&object());
        return;
    }
    // With the outline off the trolley can pass, and the hidden crystal isn't hit again.
    if (auto* outline = get<engine::PolygonCollider>()) outline->setEnabled(false);
    if (auto* light = findInChildren<engine::Light>(true)) light->setEnabled(false);
}

void CrystalCrash::frame() {
    // The object has to stay alive for this check, which is why Break doesn't destroy a permanent
    // crystal.
    if (permanent && G::ResetTrapsNThings) Restore();
}

void CrystalCrash::Restore() {
    if (auto* sprite = get<engine::SpriteView>()) sprite->setEnabled(true);
    if (auto* outline = get<engine::PolygonCollider>()) outline->setEnabled(true);
    if (auto* light = findInChildren<engine::Light>(true)) light->setEnabled(true);
    // Shards that no longer exist are skipped; clearing the list keeps the next break from mixing
    // with this one.
    for (const auto& shard : tmpParts)
        if (shard) world().destroy(shard.get());
    tmpParts.clear();
}

} // namespace game
