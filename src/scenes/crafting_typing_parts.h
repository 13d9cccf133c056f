// The typing mode's directors and builders.
//
// Its world, seen by the main camera from z -40 looking along +Z: the pearl thread stands on the
// left (x -5.5), the pearl scroll on the right (x 5.5), both on the plane z 0 where the finger's
// rays land; the keyboard covers the lower part of the screen in the typing step. The show-off
// stage lies far below (y -60) with the hand, the six finished bracelets and their own cameras.
#pragma once
#include <array>
#include <cstdint>

#include "engine/math.h"
#include "engine/prefab.h"

class DestroyPearl;
class G4LevelManager;
class Gameplay4Manager;
class KeyboardPrinting;
class PearlData;
class StopInsatanciatingPearls;

namespace engine {
class GameObject;
class ParticleSystem;

class Transform;
}  // namespace engine

namespace scenes::crafting {

struct Directors;

// Physics layers of the typing mode's rays.
inline constexpr int kTypingDragLayer = 14;   // the plane a held pearl follows the finger on
inline constexpr int kTypingPearlLayer = 15;  // strung pearls, removed by taps
inline constexpr int kTouchedBeadLayer = 13;  // a pearl that has touched another

inline constexpr int kPearlSlots = 6;
inline constexpr int kPearlSwatches = 8;
inline const engine::Vec3 kPearlThreadAt{-5.5f, 2.0f, 0.0f};
inline const engine::Vec3 kTypingShowOffAt{0.0f, -60.0f, 0.0f};

// The typing mode's directors; they wake with its play root, so another mode never runs them.
struct TypingDirectors {
    engine::GameObject* root = nullptr;  // the play root, shown by the level manager
    Gameplay4Manager* manager = nullptr;
    G4LevelManager* levels = nullptr;
    DestroyPearl* remover = nullptr;
};

// What the typing set hands to the interface: the pieces its slots and keys wire.
struct TypingSet {
    engine::Transform* canvas = nullptr;
    engine::GameObject* thread = nullptr;
    engine::GameObject* snapPosition = nullptr;
    std::array<engine::GameObject*, kPearlSlots> scrollPearls{};
    std::array<engine::Vec3, kPearlSlots> slotAt{};
    KeyboardPrinting* keys = nullptr;
    StopInsatanciatingPearls* counter = nullptr;
    engine::ParticleSystem* entryEffect = nullptr;
};

// crafting_typing_mode.cpp
void CreateTypingDirectors(Directors& d);
void BuildTypingMode(Directors& d);
// crafting_typing_set.cpp: the thread with its fixed children and letter slots, the pearl
// scroll, the mirrored pearls, the effects and sounds.
void BuildTypingSet(const Directors& d, TypingSet& set);
// The pearl the scroll hands out.
engine::Prefab PearlTemplate();
// crafting_typing_show_off.cpp: the six finished bracelets, the hand and the picture cameras.
void BuildTypingShowOff(const Directors& d, const TypingSet& set);
// crafting_typing_ui.cpp: the keyboard panel, made first so the set can hand it its slots.
KeyboardPrinting* CreateKeyboard(const Directors& d, TypingSet& set);
// crafting_typing_ui.cpp: the top bar, the pearl slots, the keyboard and the step buttons.
void BuildTypingInterface(const Directors& d, TypingSet& set);
// crafting_typing_beads.cpp: the 52 letter and emoji bead looks, still without their faces.
void GiveKeysTheirLooks(KeyboardPrinting& keys);
// Draws up to `most` of the faces the looks still lack, in the keys' order; each face is drawn
// once per process. True when no look is left without its face.
bool PaintKeyFaces(KeyboardPrinting& keys, int most = 52);
// The text a key shows: its letter or its emoji.
const char* KeyFace(int key);
// The colour of pearl swatch 1 to kPearlSwatches, in the palette's order; white for any other.
engine::Vec4 PearlSwatchColour(int swatch);

}  // namespace scenes::crafting
