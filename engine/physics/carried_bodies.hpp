#pragma once
// Objects carried by parenting alone: game code puts a rider (the hero, a crate) under the platform it
// stands on, so that the platform's moves carry the rider's body before each step. A carried rider is let
// go, keeping its world pose and velocity, the moment its carrier (or anything above it) is deactivated or
// its destruction is requested: a platform going back to a pool or out of the world never takes its
// riders along.
#include "engine/core/object.hpp"

namespace engine {

// Puts `rider` under `carrier`, keeping its world pose, and marks it carried. Refused (no change) when the
// carrier is the rider or lies inside the rider's subtree.
void carry(Object& rider, Object& carrier);
// Takes a carried rider off (no parent), keeping its world pose; a rider not carried is left alone.
void release(Object& rider);
// The rider was put where it is by `carry` and has not been moved elsewhere since.
bool isCarried(const Object& rider);
// Lets go of every carried rider strictly below `root`; the world calls it before `root` goes.
void releaseCarriedUnder(Object& root);
// A rider put elsewhere by other code is no longer carried; the world calls it on every re-parenting.
void carriedParentChanged(Object& object);

} // namespace engine
