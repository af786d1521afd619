#pragma once
// The three-box puzzle: when the hero comes to check it and one of its three boxes is gone, the rest go
// too and three fresh boxes drop from the dispensers, to fade out again some seconds later.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class HardPathController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HardPathController>& t);

    engine::TemplateRef boxToInstantiate;
    engine::Ref<engine::Object> boxDispenser1, boxDispenser2, boxDispenser3;
    engine::Ref<engine::Object> boxToCheck1, boxToCheck2, boxToCheck3;

    void Checkboxes();
};

} // namespace game
