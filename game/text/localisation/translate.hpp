#pragma once
// Stand-in for a translated text until localisation lands: it keeps its key; looking it up does nothing yet.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class Translate : public engine::Component {
public:
    std::string msgParam;

    void GetTxt() {}
};

} // namespace game
