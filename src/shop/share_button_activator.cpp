/*
 * Reveals share buttons according to the level reached, once, at Start. Enabling the component
 * shows the button panel and hides the highlight, and disabling it does the reverse.
 */
#include "shop/share_button_activator.h"

#include <algorithm>

#include "flow/saved_keys.h"
#include "platform/services.h"

using engine::Show;

void ShareButtonActivator::Start() {
    currentLevel = keys::EffectiveLevel(platform::Prefs().GetInt(keys::CurrentLevel));
    // An empty list gives 0, which the loop below treats as nothing to show.
    const std::size_t last = shareButton.empty() ? 0 : shareButton.size() - 1;
    std::size_t shown = 0;
    if (currentLevel >= 15)
        shown = last;
    else if (currentLevel >= 2)
        shown = std::min<std::size_t>(currentLevel - 1, last);
    // Button 0 is left as it is. Level 5 shows buttons 1 to 4, level 15 and up the whole list, and
    // level 1 none.
    for (std::size_t i = 1; i <= shown; ++i) Show(shareButton[i], true);
}

void ShareButtonActivator::OnEnable() {
    if (currentLevel > 1) Show(tapHand, true);
    Show(particleHighlight, false);
    Show(shareButtonsPanal, true);
}

void ShareButtonActivator::OnDisable() {
    Show(particleHighlight, true);
    Show(shareButtonsPanal, false);
}
