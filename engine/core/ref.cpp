/*
 * Keeps the process-wide slot table that tells whether a handle's target still exists, and raises
 * the error for a missing one. Releasing a slot raises its generation, so old handles stop
 * matching even after the slot is reused. The table takes no lock.
 */
#include "engine/core/ref.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::vector<HandleTable::Slot>& HandleTable::slots() {
    static std::vector<Slot> s(1); // slot 0 is never handed out
    return s;
}
std::vector<uint32_t>& HandleTable::freeList() {
    static std::vector<uint32_t> f;
    return f;
}

HandleTable::Handle HandleTable::acquire(void* target) {
    auto& s = slots();
    auto& f = freeList();
    uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.emplace_back();
    }
    s[index].target = target;
    // The generation was already raised on release, so a reused slot differs from its old handles.
    return {index, s[index].generation};
}

void HandleTable::release(Handle h) {
    auto& s = slots();
    // Makes a second release harmless: ~Referable may follow invalidateRefs, which left a handle
    // of generation 0.
    if (h.generation == 0 || h.index >= s.size() || s[h.index].generation != h.generation) return;
    s[h.index].target = nullptr;
    // Generation 0 marks an empty handle, so a wrap skips it.
    if (++s[h.index].generation == 0) s[h.index].generation = 1;
    freeList().push_back(h.index);
}

void throwMissingReference(const char* what) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; on failure the raw name is shown.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(what, nullptr, nullptr, &status), std::free);
    throw MissingReference(std::string("missing reference to ") + (status == 0 && name ? name.get() : what));
}

} // namespace engine
