// The pop-it scene's builders, one topic each, and the behaviours they wire. The directors are
// created first so that every builder can fill their fields and bind its buttons to them.
//
// The play's world, in world units: the toy stands at the origin with its face toward the main
// camera at -Z, its bubbles bulging toward the camera; the pearl box lies below it. The show-off
// stage sits far to the side, at kShowOffAt, with its own camera.
#pragma once
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/math.h"
#include "modes/popit/fidget_toys.h"

class AdManager;
class FidgetGameManager;
class FidgetMaterialParse;
class FidgetSelectionScript;
class ShowOffPearlMaterials;
class UIPop;

namespace scenes::popit {

inline constexpr float kBubbleSpacing = 0.74f;
inline constexpr int kBubbleLayer = 9;
inline constexpr int kPearlLayer = 10;
inline const engine::Vec3 kToyAt{0.0f, 0.9f, 0.0f};
inline const engine::Vec3 kBoxAt{0.0f, -4.4f, -0.3f};
inline const engine::Vec3 kShowOffAt{120.0f, 20.0f, 40.0f};

struct Directors {
    FidgetGameManager* game = nullptr;
    FidgetSelectionScript* choice = nullptr;
    FidgetMaterialParse* colours = nullptr;
    ShowOffPearlMaterials* showOff = nullptr;
    UIPop* restart = nullptr;
    AdManager* ads = nullptr;
    engine::GameObject* popGame = nullptr;  // the play's world, hidden at the show-off
};

// How a toy looks: its rows of bubbles from the top ('o' a bubble, '.' a gap), its colours and
// the director field it fills.
struct ToyLook {
    ::popit::Toy toy;
    const char* name;
    std::vector<const char*> rows;
    engine::Vec4 body;
    std::vector<engine::Vec4> colours;  // the bubbles' row colours, and the pearls'
};
const std::vector<ToyLook>& ToyLooks();
const ToyLook& LookOf(::popit::Toy toy);
// Where bubble (row, column) of a layout sits on the toy's face, centred on the toy.
engine::Vec2 BubbleAt(const ToyLook& look, int row, int column);
int BubbleCount(const ToyLook& look);

// A lit colour under its own name, so merged meshes keep their colours apart.
engine::MaterialPtr NamedPaint(const std::string& name, engine::Vec4 color);

// popit_toys.cpp: camera and light, the ten toys with their bubbles and pearls, the pearl box,
// the end animations.
void BuildPlay(const Directors& d);
// popit_show_off.cpp: the pearl bracelet on its stage, its colours, the picture cameras.
void BuildShowOff(const Directors& d);
// popit_ui.cpp: the day and restart bar, the tutorial, the toy choice, the notices.
void BuildPlayInterface(const Directors& d);
void BuildChoicePanel(const Directors& d);
void BuildNotices(const Directors& d);
// popit_win_screen.cpp: the win screen with its income panel.
void BuildWinScreen(const Directors& d);

}  // namespace scenes::popit
