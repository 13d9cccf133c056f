// The thread mode's builders, one topic each, and the behaviours they wire.
//
// The thread mode's world, in world units, seen by the main camera from z -40 looking along +Z:
// the nail board at the top (y about 10.5), the threads hanging from it to three clips at the
// bottom (y -12.7), everything near the plane z 0.6 where the finger's rays land. The bracelet
// is posed on a hand at (2.84, -13.25, 0.28) for the show-off, framed by its own camera.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"
#include "scenes/shop_kit.h"

class AdManager;
class BendBracelet;
class BraceletThreadMovement;
class CheckRoapNailed;
class DestroyCharmsStickers;
class FixedControlMovement;
class G1LevelManager;
class G1SelectChainHolder;
class Gameplay1Manager;
class GlobalLevelManager;
class RewardedCharms;
class RewardedHook;
class RewardedStickers;
class TransferThreadColor;
class TwistCounter;
class UIManager;
class WoolColours;

namespace scenes::crafting {

struct Directors;

// Physics layers of the thread mode's rays.
inline constexpr int kTouchPlaneLayer = 8;  // where dragged threads, charms and stickers go
inline constexpr int kHolderLayer = 9;      // the thread clips and the placement box
inline constexpr int kBraceletLayer = 10;   // the bent bracelet, turned by drags
inline constexpr int kItemLayer = 11;       // placed charms and stickers, removed by taps
inline constexpr std::uint32_t Mask(int layer) {
    return 1u << layer;
}

inline constexpr float kPlaneZ = 0.6f;
inline constexpr float kClipY = -12.7f;
inline const engine::Vec3 kKnot{-0.5f, 10.4f, kPlaneZ};  // where the tied threads meet
inline constexpr float kBraceletLength = 23.1f;
// The ring closes round the knot's side; one bend angle per hook (the first is the widest).
inline constexpr int kHookCount = 12;
// Hooks 1 to 3 are free; 4 to 12 are the nine that a rewarded video unlocks, in that order.
inline constexpr std::array<const char*, kHookCount> kHookNames{"Classic", "Ring",  "Bar",  "S",
                                                                "Heart",   "Small", "Fish", "Babe",
                                                                "Happy",   "Life",  "Love", "YOLO"};
inline constexpr int kFirstLockedHook = 4;

// The thread mode's directors; they wake with its play root, so another mode never runs them.
struct ThreadDirectors {
    engine::GameObject* root = nullptr;  // the play root, shown by the level manager
    Gameplay1Manager* manager = nullptr;
    G1LevelManager* levels = nullptr;
    TransferThreadColor* transfer = nullptr;
    CheckRoapNailed* nailCheck = nullptr;
    BendBracelet* bend = nullptr;
    G1SelectChainHolder* chainHolder = nullptr;
    WoolColours* woolColours = nullptr;
};

// What the thread mode's set hands to the builders after it: the pieces the interface and the
// show-off wire into their behaviours.
struct ThreadSet {
    std::array<engine::GameObject*, 3> ropes{}, fixedPoints{}, moveablePoints{}, destinations{};
    std::array<engine::GameObject*, 3> nails{}, knots{}, endEffects{};
    std::array<engine::GameObject*, 3> clips{}, clipInsides{};
    std::vector<engine::GameObject*> woolBalls;  // the 3D balls, one per ball of the strip
    TwistCounter* twistCounter = nullptr;
    engine::GameObject* braceletRoot = nullptr;  // parent of the twisted models
    engine::GameObject* twoThreadMix = nullptr;
    engine::GameObject* hookList = nullptr;
    // Per hook 1 to 12: its top and bottom parts; the sparkles at the two hook ends.
    std::array<engine::GameObject*, kHookCount> hookTops{}, hookBottoms{};
    engine::GameObject* hookTopEffect = nullptr;
    engine::GameObject* hookBottomEffect = nullptr;
    engine::GameObject* decorationStage = nullptr;  // the preview shown behind the panels
};

// crafting_thread_mode.cpp: the mode's directors, then its whole set and interface.
void CreateThreadDirectors(Directors& d);
void BuildThreadMode(Directors& d);

// Gives a wool ball's drag the set's shared wiring.
void WireWoolDrag(FixedControlMovement& drag, const ThreadSet& set);

// crafting_thread_set.cpp: camera, light, backgrounds, board, nails, threads, clips, bracelet.
ThreadSet BuildThreadSet(const Directors& d);
// The set's patterns by their keys, for painting them before the scene is built.
kit::PatternList ThreadSetPatterns();
// crafting_thread_bracelet.cpp: the twisted models, the hooks' parts and the charm holders.
void BuildBracelet(const Directors& d, ThreadSet& set);
// Moves every hook from where it waits on the braid to the braid's top, where the ring joins:
// run by NEXT just before the ring bends.
std::function<void()> SettleHooksOnTheJoin(const ThreadSet& set);
// crafting_thread_show_off.cpp: the hand, the show-off camera and the two picture cameras.
void BuildShowOff(const Directors& d, ThreadSet& set);
// crafting_thread_ui.cpp: the thread mode's interface (canvas1).
void BuildThreadInterface(const Directors& d, const ThreadSet& set);
// crafting_thread_decorations.cpp: the hook, charm and sticker panels with their locks.
void BuildDecorationPanels(const Directors& d, const ThreadSet& set, engine::Transform* canvas,
                           engine::GameObject* showOffButton);

}  // namespace scenes::crafting
