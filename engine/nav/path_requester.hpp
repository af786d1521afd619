#pragma once
// Asks the path grid for a way, one request at a time: the answer comes through the callback in the first
// phase of the next frame, never inside request(). A new request replaces a pending one, whose callback
// then never runs. A disabled requester still gets its answer; a destroyed one gets none.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/nav/path.hpp"

namespace engine {

class PathGrid;

class PathRequester : public Component {
public:
    using Callback = std::function<void(const Path&)>;

    Ref<PathGrid> grid; // none: the first grid in the world

    static void describe(TypeBuilder<PathRequester>& t);

    // No request waiting for its answer.
    bool idle() const { return !pending_; }
    void request(Vec3 from, Vec3 to, Callback callback);
    // The last answer delivered.
    const Path& lastPath() const { return path_; }

    // The nav module's side: answers the pending request (when it was made before this frame).
    void answer();
    uint64_t requestFrame() const { return requestFrame_; }

private:
    Vec3 from_{}, to_{};
    Callback callback_;
    bool pending_ = false;
    uint64_t requestFrame_ = 0;
    Path path_;
};

} // namespace engine
