// The crafting scene's directors and the builders that the whole scene shares. The directors are
// created first so that every builder can fill their fields and bind its buttons to them; each
// mode keeps its own directors, set and builders in its crafting_<mode>_* files.
#pragma once
#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "scenes/crafting_beads_parts.h"
#include "scenes/crafting_scoobie_parts.h"
#include "scenes/crafting_thread_parts.h"
#include "scenes/crafting_typing_parts.h"

class AdManager;
class DestroyCharmsStickers;
class GlobalLevelManager;
class RewardedCharms;
class RewardedHook;
class RewardedStickers;
class UIManager;

namespace scenes::crafting {

struct Directors {
    GlobalLevelManager* level = nullptr;
    AdManager* ads = nullptr;
    RewardedHook* hooks = nullptr;
    RewardedCharms* charms = nullptr;
    RewardedStickers* stickers = nullptr;
    UIManager* restart = nullptr;
    DestroyCharmsStickers* remover = nullptr;  // taps hung charms and stickers off, in every mode
    ThreadDirectors thread;
    BeadsDirectors beads;
    ScoobieDirectors scoobie;
    TypingDirectors typing;
};

// Creates a director on its own object.
template <typename T>
T* Director(const char* name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

// crafting_win_screen.cpp: the win screens with their income panels, and the level prompts.
void BuildWinScreens(const Directors& d);
void BuildLevelPrompts(const Directors& d);

// crafting_mode_canvas.cpp: a mode's screen canvas, hidden until the level manager shows it,
// with the bottom panel where its choices go.
engine::Transform* ModeCanvas(const char* name, engine::Ref<engine::GameObject>& field);
// A plain named element that a rewarded unlock or the scripted player finds.
engine::GameObject* Marker(std::string name, engine::Transform* parent);
// The hook and charm locks of `mode` (2 beads, 3 scoobie) and the scoobie sticker locks, named
// with the mode's own prefix, that the rewarded unlocks reach.
void BuildRewardedLocks(const Directors& d, engine::Transform* panel, int mode,
                        const std::string& prefix);

}  // namespace scenes::crafting
