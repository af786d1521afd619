/*
 * Resolves a text's material on demand: the shared one is looked up by name, falling back to the
 * font's, and the private copy is made from it when first asked for.
 */
#include "engine/ui/world_text.hpp"

namespace engine {

void WorldText::describe(TypeBuilder<WorldText>& t) {
    describeText(t);
    t.field("fontMaterial", &WorldText::fontMaterial_)
        .field("sortingLayer", &WorldText::sortingLayer)
        .field("sortingOrder", &WorldText::sortingOrder);
}

std::shared_ptr<Material> WorldText::sharedMaterial() {
    if (!shared_) shared_ = Material::shared(fontMaterial_.empty() ? font() : fontMaterial_);
    return shared_;
}

void WorldText::setSharedMaterial(std::shared_ptr<Material> m) {
    shared_ = std::move(m);
    // A copy of the previous material would otherwise still be returned by material() and named by
    // materialName().
    instance_.reset();
    if (shared_) fontMaterial_ = shared_->name();
    markChanged();
}

std::shared_ptr<Material> WorldText::material() {
    if (!instance_) instance_ = sharedMaterial()->copy();
    return instance_;
}

std::string WorldText::materialName() const {
    if (instance_) return instance_->name();
    if (shared_) return shared_->name();
    return fontMaterial_.empty() ? font() : fontMaterial_;
}

} // namespace engine
