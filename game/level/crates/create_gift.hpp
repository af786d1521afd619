#pragma once
// What a crate or chest gives when it breaks or opens: a random number of each common gift (often none)
// and the unique gifts once, created where the giver stands.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class CreateGift : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CreateGift>& t);

    std::vector<engine::TemplateRef> gifts;
    std::vector<engine::TemplateRef> uniqueGifts;
    bool moreGifts = false;
    int howMuchMore = 0;

    void CreateGifts();
};

} // namespace game
