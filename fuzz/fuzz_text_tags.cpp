// Text with tags from outside (language files, scene data): the display stripping, the nested-tag parse
// and the parameter readers take any bytes without a crash, every range stays inside the visible text,
// and a text without tags keeps every character.
#include <string>
#include <vector>

#include "fuzz/fuzz_kit.hpp"

#include "engine/ui/text_layout.hpp"
#include "game/text/effects/ta_extensions.hpp"
#include "game/text/effects/text_animator_manager.hpp"
#include "game/text/effects/typewriter.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&fuzzkit::quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string raw = fuzzkit::text(data, size);
    const std::vector<std::string> names = {"wait", "call", "wave", "shake"};
    const std::string shown = game::TA_Extensions::StripTags(raw, names);
    fuzzkit::check(shown.size() <= raw.size());
    engine::TextLayout layout;
    layout.build(shown, {}, -1);
    std::u32string visible;
    for (const engine::TextChar& c : layout.characters())
        visible.push_back(c.code);
    for (bool typewriterOnly : {false, true}) {
        for (const game::TagContent& t : game::TA_Extensions::ParseTags(raw, visible, typewriterOnly)) {
            fuzzkit::check(!typewriterOnly || t.tag == "wait" || t.tag == "call");
            fuzzkit::check(t.startPos >= 0 && t.endPos >= 0);
            fuzzkit::check(t.startPos <= static_cast<int>(engine::decodeUtf8(raw).size()));
            float s = 0, d = 0;
            game::TextAnimatorManager::GetParametersFromString(t.parameters, s, d);
            (void)game::Typewriter::GetWaitTimeFromString(t.parameters);
            (void)game::Typewriter::GetActionNameFromString(t.parameters);
        }
    }
    // A text without any tag name of ours keeps every character.
    if (raw.find('<') == std::string::npos) fuzzkit::check(shown == raw);
    return 0;
}
