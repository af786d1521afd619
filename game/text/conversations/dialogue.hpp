#pragma once
// One line of a conversation: the text key of the line and who speaks it (1 the other speaker, 2 the
// hero). Scene data writes it as {"DialogueString": "key", "Character": 1}.
#include <string>

#include "engine/core/type_registry.hpp"

namespace game {

struct Dialogue {
    std::string DialogueString;
    int Character = 0;
    bool operator==(const Dialogue&) const = default;
};

} // namespace game

namespace engine {

template <> struct FieldTraits<game::Dialogue> { static const FieldType& type(); };

} // namespace engine
