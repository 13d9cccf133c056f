/*
 * Each mode button starts a coroutine that ends in EnterNow, which counts the entry, stores the
 * keys and loads the mode's scene. What differs between modes sits in one table indexed by Mode.
 * Play opens the panel and reads the unlock values, which hide the badges and set the delays the
 * buttons pass on. The video buttons only raise a flag in AdManagerSelection and ask for a video;
 * no unlock is stored here.
 */
#include "shop/shop_ui_manager.h"

#include <array>
#include <limits>
#include <string>

#include "ads/ad_manager_selection.h"
#include "engine/scene_manager.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "platform/services.h"
#include "services/game_analytics.h"

using Mode = ShopUIManager::Mode;
using S = ShopUIManager;

namespace {

// The counters only grow; one at the top of its range stays there instead of wrapping negative.
std::int32_t RaisedByOne(std::int32_t count) {
    // The comparison comes before the addition because signed overflow is undefined in C++. 41
    // gives 42, while 2147483647 is returned as it is.
    return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

// One row per mode. The member pointer lets Start and EnterNow treat every count with the same
// code.
struct ModeEntry {
    std::string_view countKey;
    std::int32_t S::*count;
    std::string_view designEvent;
    int scene;
};

const ModeEntry& EntryOf(Mode mode) {
    // The enum value is the index, so the rows must stay in the order of Mode, and a new mode
    // needs its row at the same position. Mode::Pearl has the value 4 and therefore uses the
    // runner row.
    static const std::array<ModeEntry, 6> kEntries = {{
        {keys::PlayThreadGameplay, &S::threadGameplay, "Thread_GamePlay", scenes::kCrafting},
        {keys::PlayBeadsGameplay, &S::beadsGameplay, "Beads_GamePlay", scenes::kCrafting},
        {keys::PlayPopitGameplay, &S::popitGameplay, "Popit_GamePlay", scenes::kPopit},
        {keys::PlayScoobieGameplay, &S::scoobieGameplay, "Scoobie_GamePlay", scenes::kCrafting},
        {keys::PlayRunnerGameplay, &S::runnerGameplay, "Runner_GamePlay", scenes::kRunner},
        {keys::PlayTypingGameplay, &S::typingGameplay, "Typing_Gameplay", scenes::kCrafting},
    }};
    return kEntries[static_cast<std::size_t>(mode)];
}

// "GameplayType" for the modes of the crafting scene; 0 for the others.
int GameplayTypeOf(Mode mode) {
    switch (mode) {
        case Mode::Thread:
            return 1;
        case Mode::Beads:
            return 2;
        case Mode::Scoobie:
            return 3;
        case Mode::Typing:
            return 4;
        default:
            return 0;
    }
}

// Raises one mode flag of the ad service and lowers the other four.
void RaiseModeFlag(bool AdManagerSelection::*flag) {
    AdManagerSelection* ads = AdManagerSelection::instance.get();
    if (!ads) return;
    // A flag left over from a request that found no video is lowered here, so the next reward
    // opens only the mode asked for last. unlockVIP isn't in the list and keeps its value.
    for (bool AdManagerSelection::*f :
         {&AdManagerSelection::unlockBeads, &AdManagerSelection::unlockPopit,
          &AdManagerSelection::unlockScoobie, &AdManagerSelection::unlockPearl,
          &AdManagerSelection::unlockTyping})
        ads->*f = (f == flag);
    ads->ShowRewardBasedVideo();
}

}  // namespace

void ShopUIManager::Awake() {
    // Set without a check: if a second manager wakes, it replaces the first.
    get = this;
}

void ShopUIManager::Start() {
    auto& prefs = platform::Prefs();
    for (Mode m :
         {Mode::Thread, Mode::Beads, Mode::Popit, Mode::Scoobie, Mode::Pearl, Mode::Typing})
        this->*EntryOf(m).count = prefs.GetInt(EntryOf(m).countKey);
}

void ShopUIManager::Update() {
    vibrationStatus = feedback::ReadVibrations();
    // Polled each frame, so cash changed elsewhere reaches both labels without a notification.
    mycash = platform::Prefs().GetInt(keys::MyCash);
    const std::string label = "$ " + std::to_string(mycash);
    if (mycashText) mycashText->text = label;
    if (mycashText2) mycashText2->text = label;
}

void ShopUIManager::Play() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    if (SelectionUI) SelectionUI->SetActive(true);
    // Repeated on each press, so a mode unlocked since the panel last opened loses its badge and
    // gets its delay.
    RefreshLocks();
}

void ShopUIManager::RefreshLocks() {
    auto& prefs = platform::Prefs();
    isBeadUnlocked = prefs.GetInt(keys::BeadGameplay);
    isPopitUnlocked = prefs.GetInt(keys::PopitGameplay);
    isScoobieUnlocked = prefs.GetInt(keys::ScoobieGameplay);
    isPearlUnlocked = prefs.GetInt(keys::PearlGameplay);
    isTypingUnlocked = prefs.GetInt(keys::TypingGameplay);
    const struct {
        std::int32_t value;
        // Badge and wait are references, so the loop below changes the manager's own members; the
        // value is a copy and needs the reads above to come first.
        engine::Ref<engine::GameObject>& badge;
        bool& wait;
    } modes[] = {{isBeadUnlocked, beadsAd, waitBeads},
                 {isPopitUnlocked, popitAd, waitPopit},
                 {isScoobieUnlocked, scoobieAd, waitScoobie},
                 {isPearlUnlocked, pearlAd, waitPearl},
                 {isTypingUnlocked, typingAd, waitTyping}};
    for (const auto& m : modes) {
        if (!keys::IsUnlocked(m.value)) continue;
        if (m.badge) m.badge->SetActive(false);
        m.wait = true;
    }
}

void ShopUIManager::Thread() {
    // Thread has no unlock value, so it passes the delay unconditionally.
    StartCoroutine(Enter(Mode::Thread, true));
}
void ShopUIManager::Beads() {
    StartCoroutine(Enter(Mode::Beads, waitBeads));
}
void ShopUIManager::Popit() {
    StartCoroutine(Enter(Mode::Popit, waitPopit));
}
void ShopUIManager::Scoobie() {
    StartCoroutine(Enter(Mode::Scoobie, waitScoobie));
}
void ShopUIManager::Pearl() {
    StartCoroutine(Enter(Mode::Pearl, waitPearl));
}
void ShopUIManager::Typing() {
    StartCoroutine(Enter(Mode::Typing, waitTyping));
}
void ShopUIManager::VIPThread() {
    // Skips the delay but shares Thread's counter, event and scene.
    EnterNow(Mode::Thread);
}

engine::Routine ShopUIManager::Enter(Mode mode, bool wait) {
    if (wait) co_await engine::WaitForSeconds{0.4f};
    EnterNow(mode);
}

void ShopUIManager::EnterNow(Mode mode) {
    auto& prefs = platform::Prefs();
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    const ModeEntry& entry = EntryOf(mode);
    const std::int32_t count = RaisedByOne(this->*entry.count);
    this->*entry.count = count;
    prefs.SetInt(entry.countKey, count);
    game_analytics::DesignEvent(entry.designEvent, static_cast<float>(count));
    // Popit and Pearl give 0, so a GameplayType stored by an earlier mode stays unchanged for
    // them.
    if (const int type = GameplayTypeOf(mode); type != 0) prefs.SetInt(keys::GameplayType, type);
    if (mode == Mode::Popit) {
        // The index is taken from the store, not from the member, because Start doesn't load it.
        currentPopitIndex = RaisedByOne(prefs.GetInt(keys::CurrentPopitIndex));
        prefs.SetInt(keys::CurrentPopitIndex, currentPopitIndex);
    } else if (mode == Mode::Pearl) {
        currnetPearlIndex = RaisedByOne(prefs.GetInt(keys::CurrentPearlIndex));
        prefs.SetInt(keys::CurrentPearlIndex, currnetPearlIndex);
    }
    // Loading comes last, when the count and the hand-over keys are already written.
    engine::SceneManager::LoadScene(entry.scene);
}

void ShopUIManager::UnlockBeadsWithAd() {
    RaiseModeFlag(&AdManagerSelection::unlockBeads);
}
void ShopUIManager::UnlockPopitWithAd() {
    RaiseModeFlag(&AdManagerSelection::unlockPopit);
}
void ShopUIManager::UnlockScoobieWithAd() {
    RaiseModeFlag(&AdManagerSelection::unlockScoobie);
}
void ShopUIManager::UnlockPearlWithAd() {
    RaiseModeFlag(&AdManagerSelection::unlockPearl);
}
void ShopUIManager::UnlockTypingWithAd() {
    RaiseModeFlag(&AdManagerSelection::unlockTyping);
}

void ShopUIManager::PlayVIPAds() {
    AdManagerSelection* ads = AdManagerSelection::instance.get();
    if (!ads) return;
    ads->unlockVIP = true;
    ads->ShowRewardBasedVideo();
}

void ShopUIManager::OpenSettings() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    if (settingsUI) settingsUI->SetActive(true);
}
