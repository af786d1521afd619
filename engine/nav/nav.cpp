#include "engine/nav/nav.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/nav/path_requester.hpp"

namespace engine {

void Nav::queue(PathRequester& requester) {
    for (const Ref<PathRequester>& r : queue_)
        if (r.get() == &requester) return;
    queue_.push_back(Ref<PathRequester>(&requester));
}

void Nav::frameStart() {
    if (queue_.empty()) return;
    const uint64_t frame = app_.world().clock().frameCount();
    due_.clear();
    // Requests of this frame's earlier phases cannot exist yet (this is phase 1), but a callback below may
    // make new ones: those wait for the next frame.
    std::erase_if(queue_, [&](const Ref<PathRequester>& r) {
        if (!r) return true;
        if (r->requestFrame() >= frame) return false;
        due_.push_back(r);
        return true;
    });
    std::stable_sort(due_.begin(), due_.end(), [](const Ref<PathRequester>& a, const Ref<PathRequester>& b) {
        return a->orderKey() < b->orderKey();
    });
    for (const Ref<PathRequester>& r : due_)
        if (PathRequester* p = r.get(); p && !p->isDestroyed() && !p->object().pendingDestroy()) p->answer();
    due_.clear();
}

} // namespace engine
