/*
 * Shortens a registered type name to what follows its last "::", for the pool's log messages.
 */
#include "game/flow/pools/generic_object_pool.hpp"

#include "engine/core/type_registry.hpp"

namespace game {

std::string poolTypeName(std::type_index type) {
    std::string name = engine::TypeRegistry::instance().of(type).name;
    auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace game
