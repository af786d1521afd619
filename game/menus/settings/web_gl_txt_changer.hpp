#pragma once
// A text that names the controls of the input in use: touch, a gamepad, or the keyboard in a browser or
// elsewhere.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class Translate;

class WebGLTXTChanger : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WebGLTXTChanger>& t);

    std::string touchTxtParam;
    std::string gamePadTxtParam;
    std::string webGLTxtParam;
    std::string noWebGLTxtParam;
    engine::Ref<Translate> translate;

    void begin() override;
};

} // namespace game
