#pragma once
// Stand-in for the language-file reader until it lands: opening a language does nothing yet.
#include <optional>
#include <string>

#include "engine/core/component.hpp"

namespace game {

class XMLReader : public engine::Component {
public:
    void OpenXML(const std::optional<std::string>& code) {}
};

} // namespace game
