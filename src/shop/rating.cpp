/*
 * Opens the rating box at set customers and saves the answer, which decides whether it is offered
 * again. A saved 0 allows the first prompt and 2 the repeat; 1 matches neither, so a player sent
 * to the store is not asked again.
 */
#include "shop/rating.h"

#include "flow/saved_keys.h"
#include "platform/services.h"

void Rating::ShowRating() {
    auto& prefs = platform::Prefs();
    ratingDone = prefs.GetInt(keys::RatingDone);
    currentLevel = keys::EffectiveLevel(prefs.GetInt(keys::CurrentLevel));
    characterIndex = prefs.GetInt(keys::CharacterIndex);
    const bool firstAsk = characterIndex == 3 && ratingDone == 0;
    const bool askAgain = characterIndex == 5 && ratingDone == 2;
    if ((firstAsk || askAgain) && ratingBox) ratingBox->SetActive(true);
}

void Rating::OpenAppStore() {
    if (ratingBox) ratingBox->SetActive(false);
    // Saved before the link is opened, so the answer is kept even if the player does not come
    // back.
    platform::Prefs().SetInt(keys::RatingDone, 1);
    auto& services = platform::Services::Get();
    services.linkOpener->Open(services.settings->Get(platform::setting::kStoreLink));
}

void Rating::NotNow() {
    if (ratingBox) ratingBox->SetActive(false);
    platform::Prefs().SetInt(keys::RatingDone, 2);
}
