/*
 * Holds one path request between request(), which stores it and queues this component with the nav
 * module, and answer(), which runs the search and passes on the result.
 */
#include "engine/nav/path_requester.hpp"

#include "engine/app/application.hpp"
#include "engine/nav/nav.hpp"
#include "engine/nav/path_grid.hpp"

namespace engine {

void PathRequester::describe(TypeBuilder<PathRequester>& t) {
    t.field("grid", &PathRequester::grid);
}

void PathRequester::request(Vec3 from, Vec3 to, Callback callback) {
    from_ = from;
    to_ = to;
    callback_ = std::move(callback);
    pending_ = true;
    requestFrame_ = world().clock().frameCount();
    app().module<Nav>().queue(*this);
}

void PathRequester::answer() {
    if (!pending_ || world().clock().frameCount() <= requestFrame_) return;
    PathGrid* g = grid.get();
    if (!g) {
        Ref<PathGrid> first = world().findFirst<PathGrid>();
        g = first.get();
    }
    if (g) {
        g->findPath(from_, to_, path_);
    } else {
        path_.failed = true;
        path_.waypoints.clear();
    }
    // The pending state and callback are cleared before the call, so a callback that makes a new
    // request does not have it wiped afterwards.
    pending_ = false;
    Callback cb = std::move(callback_);
    callback_ = nullptr;
    if (cb) callGuarded(*this, "pathCallback", [&] { cb(path_); });
}

} // namespace engine
