// A stored touch-layout string from outside (the preferences file is the player's): any bytes read as a
// vector or as none, never a crash; what reads is finite and writes back to a string that reads the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"
#include "game/menus/touch/store_and_restore_default_cont.hpp"

namespace {
void quiet(engine::LogLevel, std::string_view) {}
void check(bool ok) {
    if (!ok) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Store = game::StoreAndRestoreDefaultCont;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto v = Store::Vector2Data::Parse(text);
    if (!v) return 0;
    check(std::isfinite(v->x) && std::isfinite(v->y));
    const auto again = Store::Vector2Data::Parse(Store::ToJson(engine::Vec2{v->x, v->y}));
    check(again && again->x == v->x && again->y == v->y);
    return 0;
}
