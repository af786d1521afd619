#pragma once
// A hanging rope or chain the hero swings on and climbs: at start it builds its parts from a template as
// its own children and hinges them one below the other, with an optional weight at the lower end.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Body;
}

namespace game {

class Weight;

class Rope : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Rope>& t);

    // Red rope parts ("LinkRed") unless `chain` ("LinkChain") is set, which wins.
    bool red = false;
    bool chain = false;
    engine::Ref<engine::Body> hook;
    engine::TemplateRef linkPrefab;
    engine::Ref<Weight> hooked;
    int links = 7;

    void begin() override;
    void GenerateRope();
};

} // namespace game
