#pragma once
// Stand-in for the text refresher until it lands: refreshing the texts does nothing yet.
#include "engine/core/component.hpp"

namespace game {

class LanguageController : public engine::Component {
public:
    void UpdateTxts() {}
};

} // namespace game
