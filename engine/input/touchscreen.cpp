/*
 * Maps the backend's touch ids to finger slots and reports each change to subscribers. Ids are
 * matched only against fingers that are down, so one can come back later as a new touch. Slots and
 * serials are kept up to date even while disabled; only the events are held back.
 */
#include "engine/input/touchscreen.hpp"

namespace engine {

int Touchscreen::activeCount() const {
    int n = 0;
    for (const Finger& f : fingers_)
        n += f.down ? 1 : 0;
    return n;
}

Finger* Touchscreen::slotOf(int sourceId) {
    for (Finger& f : fingers_)
        if (f.down && f.sourceId == sourceId) return &f;
    return nullptr;
}
const Finger* Touchscreen::findBySource(int sourceId) const {
    for (const Finger& f : fingers_)
        if (f.down && f.sourceId == sourceId) return &f;
    return nullptr;
}
const Finger* Touchscreen::primary() const {
    for (const Finger& f : fingers_)
        if (f.down && f.touchSerial == primarySerial_) return &f;
    return nullptr;
}

void Touchscreen::raise(HandlerList<FingerEvent>& list, const Finger& f) {
    if (!enabled()) return;
    FingerEvent e{&f, f.index, f.touchSerial, f.screenPosition};
    list.dispatch(e, "finger events");
}

const Finger* Touchscreen::press(int sourceId, Vec2 position) {
    // An id that is already down is treated as a move, so it never takes a second slot.
    if (Finger* already = slotOf(sourceId)) return move(already->sourceId, position);
    for (Finger& f : fingers_) {
        if (f.down) continue;
        f.down = true;
        f.sourceId = sourceId;
        f.touchSerial = nextSerial_++;
        f.screenPosition = position;
        // Without a primary touch this one takes the role. Fingers still down are not promoted
        // when the primary lifts; the next new press is.
        if (!primary()) primarySerial_ = f.touchSerial;
        raise(down_, f);
        return &f;
    }
    return nullptr;
}

const Finger* Touchscreen::move(int sourceId, Vec2 position) {
    Finger* f = slotOf(sourceId);
    if (!f) return nullptr;
    if (f->screenPosition.x == position.x && f->screenPosition.y == position.y) return f;
    f->screenPosition = position;
    raise(move_, *f);
    return f;
}

const Finger* Touchscreen::release(int sourceId, Vec2 position) {
    Finger* f = slotOf(sourceId);
    if (!f) return nullptr;
    // Stored before the event is raised, so that the up event carries the final position.
    f->screenPosition = position;
    return release(sourceId);
}

const Finger* Touchscreen::release(int sourceId) {
    Finger* f = slotOf(sourceId);
    if (!f) return nullptr;
    // Subscribers see the finger still down; the slot frees afterwards.
    raise(up_, *f);
    f->down = false;
    // Serials start at 1, so 0 matches no touch.
    if (f->touchSerial == primarySerial_) primarySerial_ = 0;
    return f;
}

} // namespace engine
