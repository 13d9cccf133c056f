// The decoration choices of the crafting modes: the hooks that a rewarded video unlocks, and the
// charms and stickers with their looks, each with the lock objects and unlock operation of its
// rewarded behaviour. Lock 1 sits in the thread mode's panel, 2 in the beads mode's, 3 in the
// scoobie mode's (stickers: 1 thread, 2 scoobie).
#pragma once
#include <array>

#include "ads/rewarded_charms.h"
#include "ads/rewarded_hook.h"
#include "ads/rewarded_stickers.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace scenes::crafting {

// A pointer to a data member of Owner, not to an object: it names which Ref field to use and only
// reaches a real one when combined with a director, as in d.hooks->*hook.locks[slot] = marker.
// That lets one loop fill many separately named fields. A null value tests false, which is how the
// builders recognise a lock that does not exist.
template <typename Owner>
using LockField = engine::Ref<engine::GameObject> Owner::*;

// One row ties a hook's name to its fields for three modes. Arrays are indexed by mode minus one,
// so beads, mode 2, uses entry 1. The builders assign through both arrays without a null check, so
// every entry must be set.
struct LockedHook {
    // Appended to the object names: prefix "Beads" and name "Heart" give "BeadsHookLockHeart", so
    // a changed name also renames the scene objects.
    const char* name;  // as in kHookNames
    std::array<LockField<RewardedHook>, 3> locks;
    // The builders store the choice here first, then create the matching lock as its child.
    std::array<LockField<RewardedHook>, 3> choices;
    void (RewardedHook::*unlock)();
};

// Pastes numbered suffixes onto field, so heartHook becomes heartHookObject1 to 3 for the locks
// and heartHookPointerDown1 to 3 for the choices. A misspelt or missing member fails to compile.
#define LOOMIQUE_HOOK(Name, field, Op)                                               \
    LockedHook {                                                                     \
        Name,                                                                        \
            {&RewardedHook::field##Object1, &RewardedHook::field##Object2,           \
             &RewardedHook::field##Object3},                                         \
            {&RewardedHook::field##PointerDown1, &RewardedHook::field##PointerDown2, \
             &RewardedHook::field##PointerDown3},                                    \
            &RewardedHook::Op                                                        \
    }

// Hooks 4 to 12, in order.
inline const std::array<LockedHook, 9>& LockedHooks() {
    // Index 0 is hook 4, so a hook's number is its index plus 4. Raise the array size with each
    // added row; a size left too large would add a last row with a null name.
    static const std::array<LockedHook, 9> hooks{{
        LOOMIQUE_HOOK("S", SHook, UnlockSHook),
        LOOMIQUE_HOOK("Heart", heartHook, UnlockHeartHook),
        LOOMIQUE_HOOK("Small", smallHook, UnlockSmallHook),
        LOOMIQUE_HOOK("Fish", fishHook, UnlockFishHook),
        LOOMIQUE_HOOK("Babe", babeHook, UnlockBabeHook),
        LOOMIQUE_HOOK("Happy", happyHook, UnlockHappyHook),
        LOOMIQUE_HOOK("Life", lifeHook, UnlockLifeHook),
        LOOMIQUE_HOOK("Love", loveHook, UnlockLoveHook),
        LOOMIQUE_HOOK("YOLO", YOLOHook, UnlockYOLOHook),
    }};
    return hooks;
}
#undef LOOMIQUE_HOOK

// Shared by charms and stickers; Owner keeps a charm's fields from being used with the stickers'
// director.
template <typename Owner>
struct Item {
    const char* name;
    const char* icon;
    // Independent of the locks: Ghost and Bat are marked true yet have none.
    bool halloween;  // one of the VIP customers' charms
    // Empty entries for free items; a single thread lock for the Halloween charms.
    std::array<LockField<Owner>, 3> locks;
    // Null for free items, so test it before calling through an Owner instance.
    void (Owner::*unlock)();
};
using CharmItem = Item<RewardedCharms>;
using StickerItem = Item<RewardedStickers>;

#define LOOMIQUE_CHARM3(Name, Icon, field, Op)                                 \
    CharmItem {                                                                \
        Name, Icon, false,                                                     \
            {&RewardedCharms::field##Object1, &RewardedCharms::field##Object2, \
             &RewardedCharms::field##Object3},                                 \
            &RewardedCharms::Op                                                \
    }
// Takes the whole field name, with no suffix pasted on. The two null entries make the lock loop
// skip these charms in modes 2 and 3.
#define LOOMIQUE_CHARM1(Name, Icon, field, Op)                                            \
    CharmItem {                                                                           \
        Name, Icon, true, {&RewardedCharms::field, nullptr, nullptr}, &RewardedCharms::Op \
    }

inline const std::array<CharmItem, 21>& Charms() {
    // Shoe is written out because its third field is shoeObjectCharm3, which the suffix pattern of
    // the three-lock macro cannot produce.
    static const std::array<CharmItem, 21> charms{{
        {"Star", "\u2B50", false, {}, nullptr},
        {"Butterfly", "\U0001F98B", false, {}, nullptr},
        {"Cherry", "\U0001F352", false, {}, nullptr},
        LOOMIQUE_CHARM3("Flower", "\U0001F338", flowerCharm, UnlockflowerCharm),
        LOOMIQUE_CHARM3("Unicorn", "\U0001F984", unicornCharm, UnlockunicornCharm),
        LOOMIQUE_CHARM3("Moon", "\U0001F319", moonCharm, UnlockmoonCharm),
        LOOMIQUE_CHARM3("Crown", "\U0001F451", crownCharm, UnlockcrownCharm),
        LOOMIQUE_CHARM3("Cat", "\U0001F431", catCharm, UnlockCatCharm),
        LOOMIQUE_CHARM3("Panda", "\U0001F43C", pandaCharm, UnlockPandaCharm),
        LOOMIQUE_CHARM3("Lipstick", "\U0001F484", lipsticCharm, UnlockLipsticCharm),
        LOOMIQUE_CHARM3("Heart", "\U0001F496", heartCharm, UnlockHeartCharm),
        CharmItem{"Shoe",
                  "\U0001F460",
                  false,
                  {&RewardedCharms::shoeCharmObject1, &RewardedCharms::shoeCharmObject2,
                   &RewardedCharms::shoeObjectCharm3},
                  &RewardedCharms::UnlockShoeCharm},
        {"Ghost", "\U0001F47B", true, {}, nullptr},
        {"Bat", "\U0001F987", true, {}, nullptr},
        LOOMIQUE_CHARM1("Pumpkin", "\U0001F383", pumkinObject, UnlockPumkinCharm),
        LOOMIQUE_CHARM1("Hat", "\U0001F3A9", hatObject, UnlockHatCharm),
        LOOMIQUE_CHARM1("Pot", "\U0001F9EA", potObject, UnlockPotCharm),
        LOOMIQUE_CHARM1("Spider", "\U0001F577", spiderObject, UnlockSpiderCharm),
        LOOMIQUE_CHARM1("Socks", "\U0001F9E6", shocksObject, UnlockShocksCharm),
        LOOMIQUE_CHARM1("Bell", "\U0001F514", bellObject, UnlockBellCharm),
        LOOMIQUE_CHARM1("Ball", "\U0001F52E", ballobject, UnlockBallCharm),
    }};
    return charms;
}
#undef LOOMIQUE_CHARM3
#undef LOOMIQUE_CHARM1

// Stickers do not follow the mode-minus-one index: scoobie is mode 3 but its lock is entry 1, and
// entry 2 stays null.
#define LOOMIQUE_STICKER(Name, Icon, field, Op)                                              \
    StickerItem {                                                                            \
        Name, Icon, false,                                                                   \
            {&RewardedStickers::field##Object1, &RewardedStickers::field##Object2, nullptr}, \
            &RewardedStickers::Op                                                            \
    }

inline const std::array<StickerItem, 6>& Stickers() {
    // Rainbow and Sparkle have empty lock arrays, which become null member pointers, so the
    // builders create no lock for them.
    static const std::array<StickerItem, 6> stickers{{
        {"Rainbow", "\U0001F308", false, {}, nullptr},
        {"Sparkle", "\u2728", false, {}, nullptr},
        LOOMIQUE_STICKER("Sweet", "\U0001F36D", sweetSticker, UnlocksweetSticker),
        LOOMIQUE_STICKER("Lip", "\U0001F48B", lipSticker, UnlocklipSticker),
        LOOMIQUE_STICKER("Goggles", "\U0001F97D", gogglesSticker, UnlockgogglesSticker),
        LOOMIQUE_STICKER("Cat", "\U0001F63A", catSticker, UnlockcatSticker),
    }};
    return stickers;
}
#undef LOOMIQUE_STICKER

}  // namespace scenes::crafting
