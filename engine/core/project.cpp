/*
 * Fills the project table with its default layers, tags, sorting layers and quality levels, and
 * answers lookups on it. One shared, mutable instance comes from Project::current(), and the
 * Layers functions read that instance on each call, so changes to the table show at once. Layers
 * are slots 0 to 31 that double as bit positions in collision rows and query masks.
 */
#include "engine/core/project.hpp"

#include <algorithm>

namespace engine {

Project::Project() {
    // Slots not listed here, such as 3 and 7, keep an empty name.
    const std::pair<int, const char*> named[] = {
        {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},          {5, "UI"},
        {8, "Ground"},  {9, "MovingGround"},  {10, "Player"},        {12, "Enemies"},       {13, "Remains"},
        {14, "Traps"},  {15, "Trolley"},      {16, "AnimalsFence"},  {17, "TileMapsMasks"}, {21, "Rope"}};
    for (auto [i, n] : named)
        layers[static_cast<size_t>(i)] = n;
    // Each layer starts out colliding with all 32, itself included; setCollide clears single
    // pairs.
    collides.fill(0xFFFFFFFFu);
    tags = {"Untagged",
            "PlayerOne",
            "PlayerStrumper",
            "Player",
            "Hurt",
            "HurtBoss",
            "ChangeToHurt",
            "Enemy",
            "Strumped",
            "SkeletonHead",
            "Ignore",
            "IgnoreMedibomb",
            "Ground",
            "MovingGround",
            "CompletedGround",
            "CompletedObjects",
            "Platform",
            "PlatformFall",
            "Crate",
            "MovingCrate",
            "CheckPoint",
            "Lever",
            "ObjectiveSpot",
            "Water",
            "Arrow",
            "Medibomb",
            "HintBoard",
            "Ladder",
            "ExitDoor",
            "Link",
            "LinkRed",
            "LinkChain",
            "Rope",
            "LavaMask",
            "Coin",
            "Birds",
            "Bee",
            "Column",
            "FinishBeam",
            "DoNotDestroyByLava",
            "FishBoundaries",
            "Scene",
            "Lights",
            "StopBossRocks",
            "MapLight"};
    // Order matters: sortingLayerIndex returns the position in this list, so "TOP" is 1.
    sortingLayers = {"Default", "TOP", "EnemiesSL", "BackgroundSortingL", "GroundSL"};
    qualityLevels = {"Low", "Medium", "High", "Ultra"};
}

Project& Project::current() {
    // Built on first use, so other code can call this during static initialisation.
    static Project project;
    return project;
}

bool Project::hasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void Project::setCollide(int a, int b, bool on) {
    // A pair with a layer outside 0 to 31 is ignored, which also keeps the shifts below in range.
    if (a < 0 || b < 0 || a >= 32 || b >= 32) return;
    // Both rows are updated to keep the matrix symmetric, so collide(a, b) equals collide(b, a).
    // Switching bit 3 off in a full row leaves 0xFFFFFFF7.
    auto set = [on](uint32_t& bits, int bit) { bits = on ? (bits | (1u << bit)) : (bits & ~(1u << bit)); };
    set(collides[static_cast<size_t>(a)], b);
    set(collides[static_cast<size_t>(b)], a);
}

int Project::sortingLayerIndex(std::string_view name) const {
    auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
    return it == sortingLayers.end() ? -1 : static_cast<int>(it - sortingLayers.begin());
}

namespace Layers {
int index(std::string_view name) {
    const auto& l = Project::current().layers;
    // Unnamed slots are skipped, so an empty name gives -1 and not the first free slot. With
    // duplicate names the lowest slot wins.
    for (size_t i = 0; i < l.size(); ++i)
        if (!l[i].empty() && l[i] == name) return static_cast<int>(i);
    return -1;
}
std::string name(int i) {
    return i >= 0 && i < 32 ? Project::current().layers[static_cast<size_t>(i)] : std::string();
}
// Unknown names are dropped without a message. With the default table, "Water" and "UI" set bits 4
// and 5.
LayerMask mask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    for (auto n : names)
        if (int i = index(n); i >= 0) m.bits |= 1u << i;
    return m;
}
LayerMask defaultQueryMask() {
    LayerMask m = all();
    // Looked up by name, so it follows a changed table; by default bit 2 is cleared, giving
    // 0xFFFFFFFB. If no layer has that name, the mask stays full.
    if (int i = index("Ignore Raycast"); i >= 0) m.bits &= ~(1u << i);
    return m;
}
} // namespace Layers

} // namespace engine
