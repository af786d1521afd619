#pragma once
// Reveals the text of its object character by character on real time, each new character playing a short
// appear animation. "wait" tags pause the reveal, "call" tags call a listed method on the object's
// components when the reveal reaches them. The reveal can be paused, sped up (skipping: more characters
// per step, shorter steps, waits ignored) or completed at once; `onEnd` fires when it reaches the last
// character by itself.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/event.hpp"
#include "engine/ui/text_component.hpp"
#include "game/text/effects/animation_settings.hpp"
#include "game/text/effects/tag_content.hpp"

namespace game {

struct CharacterToAnimate {
    int characterIndex = 0;
    float time = 0;
};

class Typewriter : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Typewriter>& t);

    // Scene data.
    std::shared_ptr<TypewriterSettings> animation;
    engine::Event<> onEnd;
    bool runFromStart = false;
    bool runFromEnable = false;
    float speedModifier = 1;
    float charactersModifier = 1;
    float skippingSpeed = 4;
    int skippingChars = 4;

    std::function<void(int)> onCharacterAppear;
    std::vector<TagContent> tags;
    std::vector<CharacterToAnimate> charactersToAnimate;
    engine::Ref<engine::TextComponent> textMesh;
    bool isHidden = false;
    bool isStarted = false;
    bool isPaused = false;
    bool isSkipping = false;
    engine::RoutineHandle writerRoutine;
    int prevTextLength = -1;

    void onEnable() override;
    void begin() override;
    void onDisable() override;

    void StartTypewriter();
    void StopTypewriter();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void Skip() { isSkipping = true; }
    void StopSkipping() { isSkipping = false; }
    void Hide();
    void Show();
    void ProcessAnimations(bool processTime);

    static float GetWaitTimeFromString(std::string_view parameters);
    static std::string GetActionNameFromString(std::string_view parameters);
    // The methods a "call" tag may reach: a text never names anything else.
    static bool IsCallable(std::string_view method);

private:
    engine::Routine reveal();
    void laidOut(const std::string& raw);
    void sendCall(const std::string& method);
    std::string lastParsed_;
    bool parsedOnce_ = false;
};

} // namespace game
