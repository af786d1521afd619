#pragma once
// The mage's teleport: a hero seen within `teleportRange` makes it vanish after a short delay and come
// back a few seconds later at another teleport point, never the one nearest where he was seen. While it
// is away the branch stays busy, so the mage neither casts nor patrols.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/vec.hpp"
#include "game/enemies/mage/mage_leaf.hpp"

namespace game {

class CheckTeleportAndPlayerDistance : public MageLeaf {
public:
    explicit CheckTeleportAndPlayerDistance(engine::Object& transform);
    BehaviorTree::NodeState Evaluate() override;

    // The reappearance point: any teleport point away from the one nearest the hero's last seen body.
    // False when no point lies apart from that one.
    bool SetTeleportPoint();

    float _reappearDelayMin = 2;
    float _reappearDelayMax = 6;
    float _currentTeleportDelay = 0;
    bool _teleportTriggered = false;
    float _currentReappearDelay = 0;
    std::vector<engine::Ref<engine::Object>> _teleportPoints;
    engine::Vec3 _teleportPoint{};
    float Dist = 0;
    Sighting sight;
    std::shared_ptr<engine::Clip> _teleportOutSound;

private:
    bool CheckEnemySeePlayer();
    void TeleportOut();
    void drawTeleportDelay();

    bool _reportedNoPoint = false;
};

} // namespace game
