/*
 * Runs the opening of the game once per process and works out the income earned while away. Start
 * stamps a first launch, begins the timed sequence and measures the minutes away; the sequence
 * reads those minutes seconds later, when it shows the income. The stamp and the income pass
 * through the saved preferences.
 */
#include "flow/game_start_once.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/animator.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shop/offline_income.h"

using engine::GameObject;
using engine::WaitForSeconds;

void GameStartOnce::Awake() {
    if (Instance) {
        // Start never follows for this copy, since Activate stops once its Ref reads null after
        // Awake.
        engine::DestroyImmediate(&gameObject());  // a later shop visit: the first one stays
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
    Instance = this;
    platform::Prefs().SetInt(keys::Dialog, 0);
}

void GameStartOnce::Start() {
    // Must come before MeasureMinutesAway, so a first launch finds a stamp to read.
    StampFirstLaunch();
    StartCoroutine(OpeningSequence());
    SetCameraAnimator(true);
    MeasureMinutesAway();
}

void GameStartOnce::StampFirstLaunch() {
    auto& prefs = platform::Prefs();
    if (prefs.GetInt(keys::IsGameOpened) != 0) return;
    prefs.SetInt(keys::IsGameOpened, 1);
    const auto& clock = *platform::Services::Get().clock;
    prefs.SetString(keys::LastTime, clock.FormatGeneral(clock.Now()));
}

void GameStartOnce::MeasureMinutesAway() {
    auto& prefs = platform::Prefs();
    const auto& clock = *platform::Services::Get().clock;
    const std::string stamp = prefs.GetString(keys::LastTime);
    const auto previous = clock.ParseGeneral(stamp);
    const auto now = clock.Now();
    // Written before the old stamp is judged, so an unreadable one is replaced and the next launch
    // can measure again.
    prefs.SetString(keys::LastTime, clock.FormatGeneral(now));
    if (!previous) {
        // Written in another culture's form, or damaged: count this launch as not away.
        platform::LogWarn("LastTime \"" + stamp +
                          "\" could not be read back; counting 0 minutes away");
        minutes = 0.0;
        return;
    }
    minutes = MinutesPart(*previous, now);
}

int GameStartOnce::MinutesPart(platform::TimePoint previous, platform::TimePoint now) {
    const auto span = std::chrono::duration_cast<std::chrono::minutes>(now - previous);
    // Whole hours drop out: 125 minutes give 5, and 60 give 0. A clock set back gives a negative
    // part.
    return static_cast<int>(span.count() % 60);  // truncates toward zero, like the span itself
}

std::int32_t GameStartOnce::OfflineIncomeFor(std::int32_t rate, double minutes) {
    const std::int64_t whole = static_cast<std::int64_t>(minutes);
    // Multiplied in 64 bits and then clamped: a rate of 100,000,000 over 59 minutes is
    // 5,900,000,000, which becomes 2,147,483,647.
    const std::int64_t income = static_cast<std::int64_t>(rate) * whole;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(income, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

void GameStartOnce::SetCameraAnimator(bool enabled) {
    if (!mainCamera) return;
    if (auto* animator = mainCamera->GetComponent<engine::Animator>())
        animator->setEnabled(enabled);
}

void GameStartOnce::ShowOfflineIncome() {
    auto& prefs = platform::Prefs();
    offlineIncome = OfflineIncomeFor(prefs.GetInt(keys::OfflineIncomeRate), minutes);
    prefs.SetInt(keys::OfflineIncome, offlineIncome);
    // The value is saved even when it is zero or negative, but the screen stays shut.
    if (offlineIncome <= 0) return;
    if (offlineIncomeScreen) offlineIncomeScreen->SetActive(true);
    if (OfflineIncome::get) OfflineIncome::get->UpdateValues();
}

engine::Routine GameStartOnce::OpeningSequence() {
    // Counted from the start, the shop appears at 2.0 s, the income at 3.8 s, the camera animator
    // stops at 4.3 s and the canvas opens at 5.3 s.
    co_await WaitForSeconds{2.0f};
    if (introShop) introShop->SetActive(true);
    co_await WaitForSeconds{1.8f};
    if (outerworld) outerworld->SetActive(false);
    ShowOfflineIncome();
    co_await WaitForSeconds{0.5f};
    SetCameraAnimator(false);
    co_await WaitForSeconds{1.0f};
    if (canvas) canvas->SetActive(true);
    gameStartChanges = true;
}
