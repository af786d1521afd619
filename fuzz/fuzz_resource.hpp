#pragma once
// An asset file from outside, read by the loader its type registers: any bytes give the asset or none,
// never a crash. The loaders are the program's own; `use` reads the asset the way its holders do.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/engine_components.hpp"
#include "engine/data/resources.hpp"
#include "fuzz/fuzz_kit.hpp"

namespace fuzzkit {

inline void initResources() {
    engine::log::setSink(&quiet);
    engine::registerEngineComponents();
}

template <class T, class Use> void loadResource(const std::uint8_t* data, std::size_t size, Use use) {
    std::string why;
    auto asset = engine::Resources::parseUntyped(typeid(T), text(data, size), "Fuzz/asset", &why);
    check(asset || !why.empty());
    if (asset) use(*std::static_pointer_cast<T>(asset));
}

} // namespace fuzzkit
