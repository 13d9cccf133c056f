/*
 * Works out the pay for the level at Start, saves it as the current income and fills the panel.
 * StartCashAnimation later reads that saved income back, adds it to the stored cash in one go and
 * starts the clock. From then on Update only moves the label and, after 2 seconds, loads the shop.
 * The saved values carry the money, while the float fields serve the display.
 */
#include "shop/income_manager.h"

#include <algorithm>
#include <limits>

#include "ads/ad_manager.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "flow/level_just_completed.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "platform/services.h"
#include "shared/picture_files.h"

namespace {

using engine::Show;

std::string Dollars(std::int64_t amount) {
    return "$ " + std::to_string(amount);
}

// Stops at the ends of the 32-bit range instead of wrapping: 3,000,000,000 is stored as
// 2,147,483,647.
std::int32_t ClampToStore(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t IncomeManager::LevelPay(std::int32_t level, std::int32_t characterIndex) {
    // Widened first, so that the multiplication cannot overflow before the clamp. Level 10 pays
    // 700, or 1400 for a VIP customer, which is exactly double.
    const std::int64_t l = level;
    return ClampToStore(keys::IsVipCustomer(characterIndex) ? 100 * l + 400 : 50 * l + 200);
}

void IncomeManager::Start() {
    auto& prefs = platform::Prefs();
    currentLevel = prefs.GetInt(keys::CurrentLevel);
    PickTitle();
    Show(particle1, true);
    Show(particle2, true);
    currentLevel = keys::EffectiveLevel(currentLevel);
    characterIndex = prefs.GetInt(keys::CharacterIndex);
    // Needs the effective level, so it must come before currentLevel is replaced below by the
    // level just completed, which only picks the picture.
    tempIncome = LevelPay(currentLevel, characterIndex);
    // StartCashAnimation pays from this saved value and not from tempIncome, so a change made to
    // it in the meantime counts.
    prefs.SetInt(keys::CurrentIncome, tempIncome);
    if (earnedMoney) earnedMoney->text = Dollars(tempIncome);
    StartCoroutine(ShowNoThanksLater());
    myCash = static_cast<float>(prefs.GetInt(keys::MyCash));
    if (myCashText) myCashText->text = Dollars(static_cast<std::int64_t>(myCash));
    currentLevel = level_just_completed::Read();  // 25 after day 25, though the day reads 20
    file = pictures::ShowcaseFile(currentLevel);
    texture = pictures::ShowOn(bracelet, file);
}

void IncomeManager::PickTitle() {
    // An empty list leaves the title text as it was and avoids asking for a number from an empty
    // range.
    if (titleTextList.empty()) return;
    random = platform::Services::Get().random->Range(0, static_cast<int>(titleTextList.size()));
    if (titleText) titleText->text = titleTextList[static_cast<std::size_t>(random)];
}

engine::Routine IncomeManager::ShowNoThanksLater() {
    co_await engine::WaitForSeconds{3.0f};
    Show(noThanks, true);
}

void IncomeManager::NothanksButton() {
    // A second press must stop here, before the button's object is destroyed again.
    if (once2) return;
    Show(disabled2x, true);
    StartCashAnimation();
    once2 = true;
    if (noThanks) engine::Destroy(noThanks.get());
}

void IncomeManager::Claim2x() {
    Show(disabled2x, true);
    AdManager* ads = AdManager::instance.get();
    if (!ads) return;
    // Tells the ad manager what the video is for before the video is started.
    ads->claim2xIncome = true;
    ads->ShowRewardBasedVideo();
}

void IncomeManager::StartCashAnimation() {
    if (startCashAnim) return;  // the pay is counted in once, however the panel is left
    Show(cashAnimation, true);
    auto& prefs = platform::Prefs();
    currentIncome = prefs.GetInt(keys::CurrentIncome);
    // The whole pay is stored at once; the count-up only animates the label, so the cash is
    // never left short if the scene changes (or the game stops) mid-count.
    const std::int64_t total =
        static_cast<std::int64_t>(prefs.GetInt(keys::MyCash)) + currentIncome;
    // A float holds whole numbers exactly only up to 16,777,216, so the saved sum is taken from
    // total and not from this label value.
    increasedCash = static_cast<float>(total);
    prefs.SetInt(keys::MyCash, ClampToStore(total));
    startCashAnim = true;
    if (cashCollectSound) cashCollectSound->Play();
}

void IncomeManager::CountUp() {
    deltaTime += engine::Time::deltaTime();
    if (earnedMoney) earnedMoney->text = Dollars(currentIncome);
    // The step is a whole-number division per tick: a pay of 250 moves the label by 12, so it
    // takes 21 ticks to arrive.
    myCash = engine::MoveTowards(myCash, increasedCash, static_cast<float>(currentIncome / 20));
    if (deltaTime > 2.5f) myCash = increasedCash;
    if (myCashText) myCashText->text = std::to_string(static_cast<std::int64_t>(myCash));
}

void IncomeManager::Update() {
    if (startCashAnim) CountUp();
    // deltaTime grows only in CountUp, so this cannot fire before the pay has been stored.
    // Clearing the income keeps it from being paid again, and once keeps later ticks from asking
    // for the scene again.
    if (deltaTime > 2.0f && !once) {
        platform::Prefs().SetInt(keys::CurrentIncome, 0);
        engine::SceneManager::LoadScene(scenes::kShop);
        once = true;
    }
}
