#pragma once
// The completion screen's bookkeeping: it adds the map just left to the whole-game statistics, then
// drops one token per find from a spawn point, one every 0.2 s, until the map's counters are empty.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class CompletedLvlRecount : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CompletedLvlRecount>& t);

    // Fields in declared order; the scene data sets the point and the token templates.
    engine::Ref<engine::Object> originStuffPoint;
    // Tokens by kind: 0 key, 1 coin, 2 secret, 3 chest, 4 killed enemy.
    std::vector<engine::TemplateRef> Stuff;
    // Collectable tokens by the collectable's kind.
    std::vector<engine::TemplateRef> collectables;
    // Crate tokens; each crate draws one of them.
    std::vector<engine::TemplateRef> crates;
    int totalIterations = 0;
    int i = 0;

    void begin() override;
    void onDisable() override;

    void ForTheRecord();
    void CreateStuff();
    void RemainingCoins();
    void ClearAllRemains();

private:
    void createToken(const std::vector<engine::TemplateRef>& tokens, int index, const char* list);
};

} // namespace game
