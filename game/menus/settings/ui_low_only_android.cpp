/*
 * Fits the low-quality toggle to the platform on each enable: its opacity, label, usability and
 * place in the focus order all follow from whether the platform is Android.
 */
#include "game/menus/settings/ui_low_only_android.hpp"

#include "engine/app/application.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/text_view.hpp"
#include "engine/ui/toggle.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {

void UILowOnlyAndroid::describe(engine::TypeBuilder<UILowOnlyAndroid>& t) {
    t.field("btnCtlOk", &UILowOnlyAndroid::btnCtlOk).field("toggleMed", &UILowOnlyAndroid::toggleMed);
}

void UILowOnlyAndroid::takeReferences() {
    tmpbtnUITranslate = findInChildren<Translate>(true);
    tmpToggle = findInChildren<engine::Toggle>(true);
    tmpImage = findInChildren<engine::ImageView>(true);
    tmpText = findInChildren<engine::TextView>(true);
}

void UILowOnlyAndroid::begin() {
    takeReferences();
}

void UILowOnlyAndroid::onEnable() {
    // Looked up on each enable as well, so nothing here depends on begin() having run.
    takeReferences();
    const bool phone = app().platform().kind == engine::PlatformKind::Android;
    const float alpha = phone ? 1.0f : kDimmed;
    if (tmpImage) tmpImage->colour.a = alpha;
    if (tmpText) {
        // The colour is read, changed in alpha only and written back, which keeps the text's tint.
        engine::Color c = tmpText->colour();
        c.a = alpha;
        tmpText->setColour(c);
    }
    if (tmpbtnUITranslate) {
        tmpbtnUITranslate->msgParam = phone ? "S_Low" : "S_Low_Mobile";
        tmpbtnUITranslate->GetTxt();
    }
    if (tmpToggle) tmpToggle->interactive = phone;
    // On a phone, right from btnCtlOk and left from toggleMed both lead to this toggle. Elsewhere
    // the two point at each other, so the focus skips it.
    if (phone) {
        if (btnCtlOk) btnCtlOk->navRight = tmpToggle;
        if (toggleMed) toggleMed->navLeft = tmpToggle;
    } else {
        if (btnCtlOk) btnCtlOk->navRight = toggleMed;
        if (toggleMed) toggleMed->navLeft = btnCtlOk;
    }
}

} // namespace game
