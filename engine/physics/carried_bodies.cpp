#include "engine/physics/carried_bodies.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

namespace {
struct Carried {
    Ref<Object> rider;
    Ref<Object> carrier;
};

// In boarding order, so riders are let go in a fixed order. Few at a time: a list beats a map.
std::vector<Carried>& carriedList() {
    static std::vector<Carried> list;
    return list;
}

// Riders gone, or moved under something else by other code, are no longer carried.
void prune() {
    auto& list = carriedList();
    std::erase_if(list,
                  [](const Carried& c) { return !c.rider || !c.carrier || c.rider->parent() != c.carrier.get(); });
}
} // namespace

void carry(Object& rider, Object& carrier) {
    if (&rider == &carrier || carrier.isDescendantOf(rider)) return;
    prune();
    if (rider.parent() != &carrier) rider.attachTo(&carrier, true);
    auto& list = carriedList();
    const bool known = std::any_of(list.begin(), list.end(), [&](const Carried& c) { return c.rider.get() == &rider; });
    if (!known) list.push_back({Ref<Object>(rider), Ref<Object>(carrier)});
}

void release(Object& rider) {
    if (!isCarried(rider)) return;
    std::erase_if(carriedList(), [&](const Carried& c) { return c.rider.get() == &rider; });
    rider.detach();
}

bool isCarried(const Object& rider) {
    prune();
    const auto& list = carriedList();
    return std::any_of(list.begin(), list.end(), [&](const Carried& c) { return c.rider.get() == &rider; });
}

void carriedParentChanged(Object& object) {
    auto& list = carriedList();
    if (list.empty()) return;
    std::erase_if(list,
                  [&](const Carried& c) { return c.rider.get() == &object && object.parent() != c.carrier.get(); });
}

void releaseCarriedUnder(Object& root) {
    prune();
    std::vector<Object*> leaving;
    for (const Carried& c : carriedList())
        if (c.rider->isDescendantOf(root) && c.rider.get() != &root) leaving.push_back(c.rider.get());
    for (Object* rider : leaving)
        release(*rider);
}

} // namespace engine
