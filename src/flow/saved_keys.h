// Every key of the preferences store, spelled exactly as the saved games hold them. Several keys
// differ only slightly ("BeadGameplay" / "BeadsGameplay") and are distinct keys.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace keys {

// Progress and flow.
inline constexpr std::string_view CurrentLevel = "CurrentLevel";
inline constexpr std::string_view Dialog = "Dialog";
inline constexpr std::string_view CharacterIndex = "CharacterIndex";
inline constexpr std::string_view GameplayType = "GameplayType";
inline constexpr std::string_view IsGameOpened = "IsGameOpened";
inline constexpr std::string_view LastTime = "LastTime";          // the only text key
inline constexpr std::string_view CurrnetLevel = "CurrnetLevel";  // never written; reads 0

// Money.
inline constexpr std::string_view MyCash = "MyCash";
inline constexpr std::string_view CurrentIncome = "CurrentIncome";
inline constexpr std::string_view OfflineIncome = "OfflineIncome";
inline constexpr std::string_view OfflineIncomeRate = "OfflineIncomeRate";

// Settings and prompts.
inline constexpr std::string_view Vibrations = "Vibrations";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view RatingDone = "RatingDone";

// Crafting modes: unlocks.
inline constexpr std::string_view BeadGameplay = "BeadGameplay";
inline constexpr std::string_view PopitGameplay = "PopitGameplay";
inline constexpr std::string_view ScoobieGameplay = "ScoobieGameplay";
inline constexpr std::string_view PearlGameplay = "PearlGameplay";
inline constexpr std::string_view TypingGameplay = "TypingGameplay";
// Crafting modes: entry counts.
inline constexpr std::string_view PlayThreadGameplay = "PlayThreadGameplay";
inline constexpr std::string_view PlayBeadsGameplay = "PlayBeadsGameplay";
inline constexpr std::string_view PlayPopitGameplay = "PlayPopitGameplay";
inline constexpr std::string_view PlayScoobieGameplay = "PlayScoobieGameplay";
inline constexpr std::string_view PlayRunnerGameplay = "PlayRunnerGameplay";
inline constexpr std::string_view PlayTypingGameplay = "PlayTypingGameplay";
// Crafting modes: first-play hints shown.
inline constexpr std::string_view ThreadGameplay = "ThreadGameplay";
inline constexpr std::string_view BeadsGameplay = "BeadsGameplay";
inline constexpr std::string_view ScoobieGameplay3 = "ScoobieGameplay3";
// Crafting modes: entries into the pop-it and runner scenes.
inline constexpr std::string_view CurrentPopitIndex = "CurrentPopitIndex";
inline constexpr std::string_view CurrentPearlIndex = "CurrentPearlIndex";

// Shop: gift boxes 2 to 8 (box 1 is always open).
inline constexpr std::array<std::string_view, 7> UnlockGiftbox = {
    "UnlockGiftbox2", "UnlockGiftbox3", "UnlockGiftbox4", "UnlockGiftbox5",
    "UnlockGiftbox6", "UnlockGiftbox7", "UnlockGiftbox8"};
// Shop: furniture stages, 0 to 3; each key is the name of its upgrade button.
inline constexpr std::string_view Shelf = "Shelf";
inline constexpr std::string_view Sofa = "Sofa";
inline constexpr std::string_view Sofa2 = "Sofa2";
inline constexpr std::string_view Wall = "Wall";
inline constexpr std::string_view Floor = "Floor";
inline constexpr std::string_view Lampset = "Lampset";
inline constexpr std::string_view CoffeeTable = "CoffeeTable";
inline constexpr std::string_view BarTable = "BarTable";
inline constexpr std::string_view Mat = "Mat";
inline constexpr std::array<std::string_view, 9> Furniture = {
    Shelf, Sofa, Sofa2, Wall, Floor, Lampset, CoffeeTable, BarTable, Mat};

// Decorations unlocked by rewarded videos, each key spelt once here; the tables below list them
// in the order the unlock panels show them.
inline constexpr std::string_view SHook = "SHook";
inline constexpr std::string_view HeartHook = "HeartHook";
inline constexpr std::string_view SmallHook = "SmallHook";
inline constexpr std::string_view FishHook = "FishHook";
inline constexpr std::string_view BabeHook = "BabeHook";
inline constexpr std::string_view HappyHook = "HappyHook";
inline constexpr std::string_view LifeHook = "LifeHook";
inline constexpr std::string_view LoveHook = "LoveHook";
inline constexpr std::string_view YOLOHook = "YOLOHook";

inline constexpr std::string_view FlowerCharm = "FlowerCharm";
inline constexpr std::string_view UnicornCharm = "UnicornCharm";
inline constexpr std::string_view MoonCharm = "MoonCharm";
inline constexpr std::string_view CrownCharm = "CrownCharm";
inline constexpr std::string_view CatCharm = "CatCharm";
inline constexpr std::string_view PandaCharm = "PandaCharm";
inline constexpr std::string_view LipsticCharm = "LipsticCharm";
inline constexpr std::string_view HeartCharm = "HeartCharm";
inline constexpr std::string_view ShoeCharm = "ShoeCharm";
inline constexpr std::string_view PumkinCharm = "PumkinCharm";
inline constexpr std::string_view HatCharm = "HatCharm";
inline constexpr std::string_view PotCharm = "PotCharm";
inline constexpr std::string_view SpiderCharm = "SpiderCharm";
inline constexpr std::string_view ShocksCharm = "ShocksCharm";
inline constexpr std::string_view BellCharm = "BellCharm";
inline constexpr std::string_view BallCharm = "BallCharm";

inline constexpr std::string_view SweetSticker = "SweetSticker";
inline constexpr std::string_view LipSticker = "LipSticker";
inline constexpr std::string_view GogglesSticker = "GogglesSticker";
inline constexpr std::string_view CatSticker = "CatSticker";

inline constexpr std::array<std::string_view, 9> Hooks = {
    SHook, HeartHook, SmallHook, FishHook, BabeHook, HappyHook, LifeHook, LoveHook, YOLOHook};
inline constexpr std::array<std::string_view, 16> Charms = {
    FlowerCharm,  UnicornCharm, MoonCharm, CrownCharm,  CatCharm, PandaCharm,
    LipsticCharm, HeartCharm,   ShoeCharm, PumkinCharm, HatCharm, PotCharm,
    SpiderCharm,  ShocksCharm,  BellCharm, BallCharm};
inline constexpr std::array<std::string_view, 4> Stickers = {SweetSticker, LipSticker,
                                                             GogglesSticker, CatSticker};

// Gift box key for box 2 to 8; empty for any other box.
std::string_view GiftboxKey(int box);

// Exactly 1 unlocks; any other stored value (2, -1, ...) counts as locked.
inline bool IsUnlocked(std::int32_t stored) {
    return stored == 1;
}

// Every mode treats an absent (0) or impossible level as level 1.
inline std::int32_t EffectiveLevel(std::int32_t stored) {
    return stored < 1 ? 1 : stored;
}

// Customers 2, 5, 8 and 11 are VIP customers.
inline bool IsVipCustomer(std::int32_t characterIndex) {
    return characterIndex == 2 || characterIndex == 5 || characterIndex == 8 ||
           characterIndex == 11;
}

}  // namespace keys
