#pragma once
// The bookshelf of the last map: the hero's first touch releases the book, which can be picked up a
// moment later.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/render/sprite.hpp"

namespace game {

class GetTheBook : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GetTheBook>& t);

    std::shared_ptr<engine::Sprite> bookshelfEmpty;
    engine::TemplateRef GiftBook;
    engine::Ref<engine::Object> tmp;
    bool firstTime = true;

    void triggerBegin(engine::Collider& other) override;
    // Delayed call: the released book becomes collectable.
    void ActivateBookTrigger();
};

} // namespace game
