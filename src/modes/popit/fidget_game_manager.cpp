/*
 * Start loads the day and the toy pair index, and Update polls from then on. Until isSelectionDone
 * is set it only refreshes the vibration setting and the pair's pictures. After that ShowChosenToy
 * runs once and fills pearlPop, and RunEnd waits for counter to reach it before its clock starts.
 * That clock drives the show-off, the pictures and finally NextLevel, which saves the following
 * day. fidgetType has to be set no later than isSelectionDone, because the choice is acted on only
 * once.
 */
#include "modes/popit/fidget_game_manager.h"

#include <limits>
#include <string>

#include "engine/time.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "services/game_analytics.h"
#include "shop/screenshot_handler.h"

namespace {
void Enable(const engine::Ref<engine::Animator>& a) {
    if (a) a->setEnabled(true);
}
}  // namespace

void FidgetGameManager::Start() {
    auto& prefs = platform::Prefs();
    const std::int32_t stored = prefs.GetInt(keys::CurrentLevel);
    currentLevel = keys::EffectiveLevel(stored);
    // Writes back only when EffectiveLevel changed the stored value, so later readers of the key
    // find the same day that is shown here.
    if (stored != currentLevel) prefs.SetInt(keys::CurrentLevel, currentLevel);
    if (currentLevelText) currentLevelText->text = "DAY - " + std::to_string(currentLevel);
    currentPopitIndex = prefs.GetInt(keys::CurrentPopitIndex);
    vibrationStatus = feedback::ReadVibrations();
    Show(selectionPop, true);
    if (currentLevel == kCharmDay) Show(charmUI, true);
    if (currentLevel == kStickerDay) Show(stickerUI, true);
}

void FidgetGameManager::Update() {
    vibrationStatus = feedback::ReadVibrations();
    ShowPairPictures();
    if (!isSelectionDone) return;
    if (!once) ShowChosenToy();
    RunEnd();
}

// Returns a reference to the director's own field, so a caller can assign through it as well as
// read it. Heart leaves the switch and shares the final return, which also catches a value outside
// the enum.
engine::Ref<engine::GameObject>& FidgetGameManager::ToyObject(popit::Toy toy) {
    using popit::Toy;
    switch (toy) {
        case Toy::Unicorn:
            return unicornFidget;
        case Toy::IceCream:
            return iceCreamFidget;
        case Toy::Square:
            return squareFidget;
        case Toy::CupCake:
            return cupCakeFidget;
        case Toy::Pineapple:
            return pineappleFidget;
        case Toy::Oval:
            return ovalFidget;
        case Toy::Circle:
            return circleFidget;
        case Toy::Hexagon:
            return hexagonFidget;
        case Toy::Butterfly:
            return butterflyFidget;
        case Toy::Heart:
            break;
    }
    return heartFidget;
}

// The rows must keep the order of popit::kPairTable, since PairOf picks the row: index 7 gives (7
// - 1) % 5 = 1, the level7 pictures. It only turns pictures on and never hides another pair's.
void FidgetGameManager::ShowPairPictures() {
    const engine::Ref<engine::GameObject>* pictures[popit::kPairs][2] = {
        {&level2SelectionA, &level2SelectionB},   {&level7SelectionA, &level7SelectionB},
        {&level12SelectionA, &level12SelectionB}, {&level17SelectionA, &level17SelectionB},
        {&level22SelectionA, &level22SelectionB},
    };
    for (const auto* picture : pictures[popit::PairOf(currentPopitIndex)]) Show(*picture, true);
}

// Walks the whole enum so that showing the chosen toy also hides the others. With index 3 and
// fidgetType 1 the pair is row 2, so Butterfly is shown and pearlPop becomes 26.
void FidgetGameManager::ShowChosenToy() {
    const popit::Toy chosen = popit::ToyFor(currentPopitIndex, fidgetType);
    for (int t = 0; t < popit::kToys; ++t) {
        const auto toy = static_cast<popit::Toy>(t);
        Show(ToyObject(toy), toy == chosen);
    }
    pearlPop = popit::BubblesFor(currentPopitIndex, fidgetType);
    once = true;
    // Pair 0 comes from index 1 or 6, or from a value below 1; the other pairs start without the
    // hand and taptoPop objects.
    if (popit::PairOf(currentPopitIndex) == 0) {
        Show(hand, true);
        Show(taptoPop, true);
    }
}

// Each threshold fires once; a long tick that passes several fires them in order.
void FidgetGameManager::RunEnd() {
    // A toy with no bubbles to pop never ends the level.
    if (pearlPop < 1 || counter < pearlPop) return;
    Enable(fidgetAnim);
    Enable(cameraAnim);
    // Time is added only once the last bubble is popped, so the marks at 4, 11.5 and 14 seconds
    // count from that pop and not from the start of the scene.
    deltaTime += engine::Time::deltaTime();
    if (deltaTime > kShowOffAt) {
        if (currentLevelText) currentLevelText->gameObject().SetActive(false);
        Show(restart, false);
        Show(popGame, false);
        // The latch covers only showOff; the hides above it are repeated on each tick past the
        // mark.
        if (!once2) {
            once2 = true;
            Show(showOff, true);
        }
    }
    // On this path the pictures are taken 2.5 seconds before NextLevel puts up secondWinScreen.
    if (deltaTime > kPicturesAt && !once4) {
        once4 = true;
        ScreenshotHandler::TakeScreenshot_static(500, 500);
        ShareScreenshotCamera::TakeScreenshot_static(500, 800);
    }
    if (deltaTime > kCompleteAt && !once3) {
        // Set before the call, because this method keeps running on later ticks and each NextLevel
        // call moves the saved day on.
        once3 = true;
        NextLevel();
    }
}

// Has no latch of its own: RunEnd guards it with once3, and another caller would need a similar
// guard. Analytics gets the day loaded in Start, while the day to save is worked out from a fresh
// read of the key.
void FidgetGameManager::NextLevel() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    Show(secondWinScreen, true);
    game_analytics::LevelCompleted(currentLevel);
    auto& prefs = platform::Prefs();
    const std::int32_t played = keys::EffectiveLevel(prefs.GetInt(keys::CurrentLevel));
    // No last day here, but a counter at its top stays there rather than wrap negative.
    const std::int32_t next =
        played == std::numeric_limits<std::int32_t>::max() ? played : played + 1;
    prefs.SetInt(keys::CurrentLevel, next);
    prefs.SetInt(keys::Dialog, 1);
}

void FidgetGameManager::CloseCharm() {
    Show(charmUI, false);
}

void FidgetGameManager::CloseStickerUI() {
    Show(stickerUI, false);
}

// The list is kept by hand beside the fields, so a new reference is included only when it is added
// here too.
engine::WireList FidgetGameManager::ExpectedWires() const {
    return {LOOMIQUE_WIRE(unicornFidget),     LOOMIQUE_WIRE(iceCreamFidget),
            LOOMIQUE_WIRE(squareFidget),      LOOMIQUE_WIRE(cupCakeFidget),
            LOOMIQUE_WIRE(pineappleFidget),   LOOMIQUE_WIRE(ovalFidget),
            LOOMIQUE_WIRE(circleFidget),      LOOMIQUE_WIRE(hexagonFidget),
            LOOMIQUE_WIRE(butterflyFidget),   LOOMIQUE_WIRE(heartFidget),
            LOOMIQUE_WIRE(level2SelectionA),  LOOMIQUE_WIRE(level2SelectionB),
            LOOMIQUE_WIRE(level7SelectionA),  LOOMIQUE_WIRE(level7SelectionB),
            LOOMIQUE_WIRE(level12SelectionA), LOOMIQUE_WIRE(level12SelectionB),
            LOOMIQUE_WIRE(level17SelectionA), LOOMIQUE_WIRE(level17SelectionB),
            LOOMIQUE_WIRE(level22SelectionA), LOOMIQUE_WIRE(level22SelectionB),
            LOOMIQUE_WIRE(selectionPop),      LOOMIQUE_WIRE(hand),
            LOOMIQUE_WIRE(taptoPop),          LOOMIQUE_WIRE(fidgetAnim),
            LOOMIQUE_WIRE(cameraAnim),        LOOMIQUE_WIRE(showOff),
            LOOMIQUE_WIRE(popGame),           LOOMIQUE_WIRE(restart),
            LOOMIQUE_WIRE(secondWinScreen),   LOOMIQUE_WIRE(currentLevelText),
            LOOMIQUE_WIRE(charmUI),           LOOMIQUE_WIRE(stickerUI)};
}
