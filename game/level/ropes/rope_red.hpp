#pragma once
// A red rope: built like a plain one, but every part is red ("LinkRed"), so the hero slides down it by
// himself and jumps off to the right.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Body;
}

namespace game {

class Weight;

class RopeRED : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RopeRED>& t);

    engine::Ref<engine::Body> hook;
    engine::TemplateRef linkPrefab;
    engine::Ref<Weight> hooked;
    int links = 7;

    void begin() override;
    void GenerateRope();
};

} // namespace game
