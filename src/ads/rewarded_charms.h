// Locked charms of the crafting modes, opened for good by a rewarded video.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/behaviour.h"
#include "engine/ref.h"

class AdManager;

// Scene component holding the charms' lock objects and a copy of their stored state. Buttons call
// the Unlock...Charm methods, which only ask for a video; UnlockHooks is what changes the picture.
class RewardedCharms : public engine::Behaviour {
  public:
    // Set in Awake, so it is empty before the first instance wakes, and a later instance replaces
    // an earlier one.
    static inline engine::Ref<RewardedCharms> get;

    // Copies of the stored numbers, overwritten by each UnlockHooks call. Writing to one unlocks
    // nothing, because the preferences are what is read.
    std::int32_t flowerCharm = 0;
    std::int32_t unicornCharm = 0;
    std::int32_t moonCharm = 0;
    std::int32_t crownCharm = 0;
    std::int32_t catCharm = 0;
    std::int32_t pandaCharm = 0;
    std::int32_t lipsticCharm = 0;
    std::int32_t heartCharm = 0;
    std::int32_t shoeCharm = 0;
    std::int32_t pumbkin = 0;
    std::int32_t hat = 0;
    std::int32_t pot = 0;
    std::int32_t spider = 0;
    std::int32_t shocks = 0;
    std::int32_t bell = 0;
    std::int32_t ball = 0;

    // Lock objects to be deactivated once their charm is unlocked. Any of them may stay unset.
    engine::Ref<engine::GameObject> flowerCharmObject1, flowerCharmObject2, flowerCharmObject3;
    engine::Ref<engine::GameObject> unicornCharmObject1, unicornCharmObject2, unicornCharmObject3;
    engine::Ref<engine::GameObject> moonCharmObject1, moonCharmObject2, moonCharmObject3;
    engine::Ref<engine::GameObject> crownCharmObject1, crownCharmObject2, crownCharmObject3;
    engine::Ref<engine::GameObject> catCharmObject1, catCharmObject2, catCharmObject3;
    engine::Ref<engine::GameObject> pandaCharmObject1, pandaCharmObject2, pandaCharmObject3;
    engine::Ref<engine::GameObject> lipsticCharmObject1, lipsticCharmObject2, lipsticCharmObject3;
    engine::Ref<engine::GameObject> heartCharmObject1, heartCharmObject2, heartCharmObject3;
    engine::Ref<engine::GameObject> shoeCharmObject1, shoeCharmObject2, shoeObjectCharm3;
    engine::Ref<engine::GameObject> pumkinObject;
    engine::Ref<engine::GameObject> hatObject;
    engine::Ref<engine::GameObject> potObject;
    engine::Ref<engine::GameObject> spiderObject;
    engine::Ref<engine::GameObject> shocksObject;
    engine::Ref<engine::GameObject> bellObject;
    engine::Ref<engine::GameObject> ballobject;

    void Awake() override { get = this; }
    // Applies what earlier sessions stored, so charms already earned lose their locks as the scene
    // starts.
    void Start() override { UnlockHooks(); }

    void UnlockflowerCharm();
    void UnlockunicornCharm();
    void UnlockmoonCharm();
    void UnlockcrownCharm();
    void UnlockCatCharm();
    void UnlockPandaCharm();
    void UnlockLipsticCharm();
    void UnlockHeartCharm();
    void UnlockShoeCharm();
    void UnlockPumkinCharm();
    void UnlockHatCharm();
    void UnlockPotCharm();
    void UnlockSpiderCharm();
    void UnlockShocksCharm();
    void UnlockBellCharm();
    void UnlockBallCharm();

    // Re-reads every charm key and hides the lock objects of the unlocked ones.
    void UnlockHooks();

  private:
    // Completed in the source file. A static array member may be declared with an incomplete
    // element type, so the table's layout can change without touching this header.
    struct Item;
    static const Item kItems[16];
};
