/*
 * Opens crochet-mode hooks in two separate steps that share one table, kHooks. An UnlockXHook
 * method raises that hook's AdManager flag and shows the video; the matching UnlockHooks_ method
 * later re-reads the key, hides the locks and fits the hook in the mode being played. Both steps
 * name a hook by its row number, 0 to 8, so the row order is part of the contract. The mode is
 * read once, in Start, and decides which of a hook's three choice objects is used.
 */
#include "ads/rewarded_hook.h"

#include <string>

#include "ads/ad_manager.h"
#include "flow/saved_keys.h"
#include "modes/beads/hook_selection_g2.h"
#include "modes/scoobie/hook_selection_g3.h"
#include "modes/thread/hook_selection.h"
#include "platform/preferences.h"
#include "platform/services.h"

// One row of the hook table, written as pointers to members so that the constant table holds no
// scene objects itself.
struct RewardedHook::Hook {
    std::int32_t RewardedHook::*copy;
    std::string_view key;
    // The request flag on AdManager that stands for this hook while a video is pending.
    bool AdManager::*flag;
    engine::Ref<engine::GameObject> RewardedHook::*locks[3];
    // One choice object per mode: element 0 is for gameplay type 1, element 1 for type 2, element
    // 2 for type 3.
    engine::Ref<engine::GameObject> RewardedHook::*choices[3];
};

// Rows are addressed by number from the UnlockXHook and UnlockHooks_ methods below, so moving a
// row means changing both calls. Row 4, for example, is babeHook: RequestHook(4) raises
// unlockBabeHook and RefreshHook(4) reads keys::BabeHook. A new row also needs the array size here
// and in the header, and the two loops that count to 9.
const RewardedHook::Hook RewardedHook::kHooks[9] = {
    {&RewardedHook::SHook,
     keys::SHook,
     &AdManager::unlockSHook,
     {&RewardedHook::SHookObject1, &RewardedHook::SHookObject2, &RewardedHook::SHookObject3},
     {&RewardedHook::SHookPointerDown1, &RewardedHook::SHookPointerDown2,
      &RewardedHook::SHookPointerDown3}},
    {&RewardedHook::heartHook,
     keys::HeartHook,
     &AdManager::unlockHeartHook,
     {&RewardedHook::heartHookObject1, &RewardedHook::heartHookObject2,
      &RewardedHook::heartHookObject3},
     {&RewardedHook::heartHookPointerDown1, &RewardedHook::heartHookPointerDown2,
      &RewardedHook::heartHookPointerDown3}},
    {&RewardedHook::smallHook,
     keys::SmallHook,
     &AdManager::unlockSmallHook,
     {&RewardedHook::smallHookObject1, &RewardedHook::smallHookObject2,
      &RewardedHook::smallHookObject3},
     {&RewardedHook::smallHookPointerDown1, &RewardedHook::smallHookPointerDown2,
      &RewardedHook::smallHookPointerDown3}},
    {&RewardedHook::fishHook,
     keys::FishHook,
     &AdManager::unlockFishHook,
     {&RewardedHook::fishHookObject1, &RewardedHook::fishHookObject2,
      &RewardedHook::fishHookObject3},
     {&RewardedHook::fishHookPointerDown1, &RewardedHook::fishHookPointerDown2,
      &RewardedHook::fishHookPointerDown3}},
    {&RewardedHook::babeHook,
     keys::BabeHook,
     &AdManager::unlockBabeHook,
     {&RewardedHook::babeHookObject1, &RewardedHook::babeHookObject2,
      &RewardedHook::babeHookObject3},
     {&RewardedHook::babeHookPointerDown1, &RewardedHook::babeHookPointerDown2,
      &RewardedHook::babeHookPointerDown3}},
    {&RewardedHook::happyHook,
     keys::HappyHook,
     &AdManager::unlockHappyHook,
     {&RewardedHook::happyHookObject1, &RewardedHook::happyHookObject2,
      &RewardedHook::happyHookObject3},
     {&RewardedHook::happyHookPointerDown1, &RewardedHook::happyHookPointerDown2,
      &RewardedHook::happyHookPointerDown3}},
    {&RewardedHook::lifeHook,
     keys::LifeHook,
     &AdManager::unlockLifeHook,
     {&RewardedHook::lifeHookObject1, &RewardedHook::lifeHookObject2,
      &RewardedHook::lifeHookObject3},
     {&RewardedHook::lifeHookPointerDown1, &RewardedHook::lifeHookPointerDown2,
      &RewardedHook::lifeHookPointerDown3}},
    {&RewardedHook::loveHook,
     keys::LoveHook,
     &AdManager::unlockLoveHook,
     {&RewardedHook::loveHookObject1, &RewardedHook::loveHookObject2,
      &RewardedHook::loveHookObject3},
     {&RewardedHook::loveHookPointerDown1, &RewardedHook::loveHookPointerDown2,
      &RewardedHook::loveHookPointerDown3}},
    {&RewardedHook::YOLOHook,
     keys::YOLOHook,
     &AdManager::unlockYOLOHook,
     {&RewardedHook::YOLOHookObject1, &RewardedHook::YOLOHookObject2,
      &RewardedHook::YOLOHookObject3},
     {&RewardedHook::YOLOHookPointerDown1, &RewardedHook::YOLOHookPointerDown2,
      &RewardedHook::YOLOHookPointerDown3}},
};

void RewardedHook::Start() {
    // Read once here. Until Start has run the type is 0, which matches no mode, so a refresh
    // before that would hide locks but fit no hook.
    gameplayType = platform::Prefs().GetInt(keys::GameplayType);
    for (int i = 0; i < 9; ++i) HideLocksIfUnlocked(i);
}

// Updates one hook's copy and, if it is unlocked, deactivates its three locks. The index is not
// checked and must be 0 to 8.
void RewardedHook::HideLocksIfUnlocked(int index) {
    const Hook& hook = kHooks[index];
    this->*hook.copy = platform::Prefs().GetInt(hook.key);
    // A locked hook keeps its lock objects as they are; nothing here switches them back on.
    if (!keys::IsUnlocked(this->*hook.copy)) return;
    for (auto lock : hook.locks)
        if (const auto& object = this->*lock) object->SetActive(false);
}

// Only the other hook flags are lowered; charm and sticker requests stay raised.
void RewardedHook::RequestHook(int index) {
    AdManager* ads = AdManager::instance.get();
    if (!ads) return;
    // Sets and clears in one pass. With index 2, row 2 becomes true and the other eight become
    // false, so at most one hook request is pending whatever was raised before.
    for (int i = 0; i < 9; ++i) ads->*kHooks[i].flag = i == index;
    ads->ShowRewardBasedVideo();
}

// The key is not consulted before the hook is fitted, so it must already be stored when this runs.
// Locks go first, which means the copy and the lock objects are current by the time UnlockTheHook
// is called.
void RewardedHook::RefreshHook(int index) {
    HideLocksIfUnlocked(index);
    SelectOnCurrentMode(index);
}

namespace {

// A hook is fitted only while its choice is on screen, in the hook step: a flag left raised by
// a video that never played is applied by a later reward, and fitting the hook then would swap
// the holder sets under the charms already hung.
template <typename Selection>
void SelectChoice(const engine::Ref<engine::GameObject>& choice) {
    if (!choice || !choice->activeInHierarchy()) return;
    // A choice object without the mode's selection component is passed over.
    if (auto* selection = choice->GetComponent<Selection>()) selection->UnlockTheHook();
}

}  // namespace

// The thread, beads and scoobie modes (types 1 to 3) each have their own choice of the hook.
void RewardedHook::SelectOnCurrentMode(int index) {
    const Hook& hook = kHooks[index];
    // At most one of the three tests can match the type, and any other type fits nothing. Type 2,
    // for example, takes choices[1], the hook's PointerDown2 object, and looks for HookSelectionG2
    // on it.
    if (gameplayType == 1) SelectChoice<HookSelection>(this->*hook.choices[0]);
    if (gameplayType == 2) SelectChoice<HookSelectionG2>(this->*hook.choices[1]);
    if (gameplayType == 3) SelectChoice<HookSelectionG3>(this->*hook.choices[2]);
}

// The literal numbers in these methods are row numbers of kHooks.
void RewardedHook::UnlockSHook() {
    RequestHook(0);
}
void RewardedHook::UnlockHeartHook() {
    RequestHook(1);
}
void RewardedHook::UnlockSmallHook() {
    RequestHook(2);
}
void RewardedHook::UnlockFishHook() {
    RequestHook(3);
}
void RewardedHook::UnlockBabeHook() {
    RequestHook(4);
}
void RewardedHook::UnlockHappyHook() {
    RequestHook(5);
}
void RewardedHook::UnlockLifeHook() {
    RequestHook(6);
}
void RewardedHook::UnlockLoveHook() {
    RequestHook(7);
}
void RewardedHook::UnlockYOLOHook() {
    RequestHook(8);
}

// Counterpart of UnlockSHook, using the same row. Each UnlockHooks_ method refreshes its own hook
// only, unlike the charms' UnlockHooks, which goes through all of them.
void RewardedHook::UnlockHooks_SHook() {
    platform::LogDebug(std::to_string(gameplayType) + "gameplay");
    RefreshHook(0);
}
void RewardedHook::UnlockHooks_HeartHook() {
    RefreshHook(1);
}
void RewardedHook::UnlockHooks_SmallHook() {
    RefreshHook(2);
}
void RewardedHook::UnlockHooks_FishHook() {
    RefreshHook(3);
}
void RewardedHook::UnlockHooks_BabeHook() {
    RefreshHook(4);
}
void RewardedHook::UnlockHooks_HappyHook() {
    RefreshHook(5);
}
void RewardedHook::UnlockHooks_LifeHook() {
    RefreshHook(6);
}
void RewardedHook::UnlockHooks_love() {
    RefreshHook(7);
}
void RewardedHook::UnlockHooks_YoloHook() {
    RefreshHook(8);
}
