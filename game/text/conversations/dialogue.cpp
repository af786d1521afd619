/*
 * Describes a conversation line's two fields for scene data. The static reference is set up on the
 * first call, and later calls return the same description.
 */
#include "game/text/conversations/dialogue.hpp"

#include "engine/data/record_field.hpp"

namespace engine {

const FieldType& FieldTraits<game::Dialogue>::type() {
    static const FieldType& t = RecordFields<game::Dialogue>("Dialogue")
                                    .member("DialogueString", &game::Dialogue::DialogueString)
                                    .member("Character", &game::Dialogue::Character)
                                    .type();
    return t;
}

} // namespace engine
