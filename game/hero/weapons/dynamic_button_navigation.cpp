/*
 * Rebuilds the explicit links of a two-row menu from the buttons that are usable at the moment of
 * the call. UpdateNavigation runs link once for each row with the roles swapped, and link asks the
 * three Find functions for neighbours, all judging by the same usable test. The links are a
 * snapshot, so UpdateNavigation has to run again after a button is shown, hidden or replaced.
 */
#include "game/hero/weapons/dynamic_button_navigation.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

namespace game {
namespace {

// The Ref is tested first because the other two conditions dereference it.
bool usable(const engine::Ref<engine::Button>& button) {
    return button && button->object().activeInTree() && button->interactive;
}

// Has no range check: callers pass an index already bounded by the row's size.
engine::Button* at(const DynamicButtonNavigation::Row& row, int i) {
    return row[static_cast<size_t>(i)].get();
}

// Explicit links for every usable button of `row`; `other` is the row below (or above) it.
void link(const DynamicButtonNavigation::Row& row, const DynamicButtonNavigation::Row& other, bool upper) {
    using D = DynamicButtonNavigation;
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        // A skipped button keeps whatever navigation it had, but no link made here leads to it, as
        // the Find functions skip it too.
        if (!usable(row[static_cast<size_t>(i)])) continue;
        engine::Navigation nav;
        nav.mode = engine::NavigationMode::Explicit;
        nav.wrap = false;
        // Only one vertical direction is written: down for the upper row, up for the lower.
        engine::Button* across = D::FindClosestActiveButton(other, i);
        (upper ? nav.down : nav.up) = across;
        engine::Button* left = D::FindPreviousActiveButton(row, i);
        // The fallback keeps the index and the direction. With every button usable, an upper row
        // of 3 and a lower row of 5, moving right from upper index 2 finds nothing in its own row
        // and goes to lower index 3.
        nav.left = left ? left : D::FindPreviousActiveButton(other, i);
        engine::Button* right = D::FindNextActiveButton(row, i);
        nav.right = right ? right : D::FindNextActiveButton(other, i);
        at(row, i)->setNavigation(nav);
    }
}

} // namespace

void DynamicButtonNavigation::describe(engine::TypeBuilder<DynamicButtonNavigation>& t) {
    t.field("upperRowButtons", &DynamicButtonNavigation::upperRowButtons)
        .field("lowerRowButtons", &DynamicButtonNavigation::lowerRowButtons)
        .field("BtnLamp", &DynamicButtonNavigation::BtnLamp)
        .method("UpdateNavigation", &DynamicButtonNavigation::UpdateNavigation)
        .method("OnButtonStateChanged", &DynamicButtonNavigation::OnButtonStateChanged)
        .method("LampForTorch", &DynamicButtonNavigation::LampForTorch);
}

void DynamicButtonNavigation::UpdateNavigation() {
    link(upperRowButtons, lowerRowButtons, true);
    link(lowerRowButtons, upperRowButtons, false);
}

void DynamicButtonNavigation::LampForTorch() {
    // The row needs at least four entries for the swap. Only the list entry changes; the torch
    // button itself is not touched, and links change at the next UpdateNavigation.
    if (static_cast<int>(lowerRowButtons.size()) > kTorchPlace) lowerRowButtons[kTorchPlace] = BtnLamp;
}

engine::Button* DynamicButtonNavigation::FindClosestActiveButton(const Row& buttons, int index) {
    engine::Button* best = nullptr;
    int bestDistance = 0;
    for (int j = 0; j < static_cast<int>(buttons.size()); ++j) {
        if (!usable(buttons[static_cast<size_t>(j)])) continue;
        // For index 2 with usable buttons at 0 and 3, the distances are 2 and 1, so 3 wins.
        const int d = std::abs(j - index);
        // Ascending order keeps the lower index on a tie.
        if (!best || d < bestDistance) {
            best = at(buttons, j);
            bestDistance = d;
        }
    }
    return best;
}

engine::Button* DynamicButtonNavigation::FindPreviousActiveButton(const Row& buttons, int index) {
    // The index may come from a longer row: index 5 in a row of 3 starts the search at 2 instead
    // of reading past the end.
    for (int j = std::min(index, static_cast<int>(buttons.size())) - 1; j >= 0; --j)
        if (usable(buttons[static_cast<size_t>(j)])) return at(buttons, j);
    return nullptr;
}

engine::Button* DynamicButtonNavigation::FindNextActiveButton(const Row& buttons, int index) {
    // A negative index starts at 0, and one at or past the last entry runs no loop and gives null.
    for (int j = std::max(index + 1, 0); j < static_cast<int>(buttons.size()); ++j)
        if (usable(buttons[static_cast<size_t>(j)])) return at(buttons, j);
    return nullptr;
}

} // namespace game
