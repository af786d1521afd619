/*
 * Names the force field's five values to the type builder, pairing each string with the member
 * that holds it.
 */
#include "engine/render/force_field.hpp"

namespace engine {

void ForceField::describe(TypeBuilder<ForceField>& t) {
    t.field("startRange", &ForceField::startRange);
    t.field("endRange", &ForceField::endRange);
    t.field("directionalForce", &ForceField::directionalForce);
    t.field("gravityStrength", &ForceField::gravityStrength);
    t.field("rotationSpeed", &ForceField::rotationSpeed);
}

} // namespace engine
