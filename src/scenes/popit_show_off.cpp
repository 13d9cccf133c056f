// The end's show-off: a pearl bracelet in the colours of the popped toy, in the show-off the
// runner scene shares, with a few bubbles floating behind it.
#include <string>

#include "content/palette.h"
#include "modes/popit/fidget_game_manager.h"
#include "modes/popit/fidget_material_parse.h"
#include "modes/runner/show_off_pearl_materials.h"
#include "scenes/pearl_show_off.h"
#include "scenes/popit_names.h"
#include "scenes/popit_parts.h"
#include "scenes/shop_kit.h"

using engine::Vec2;
using engine::Vec3;
using namespace scenes::kit;

namespace scenes::popit {
namespace {

using content::Hex;

// The pearls' colours of one toy, one material for each of its bubble colours.
FidgetMaterials PearlsOf(::popit::Toy toy) {
    const ToyLook& look = LookOf(toy);
    FidgetMaterials set;
    for (std::size_t i = 0; i < look.colours.size(); ++i)
        set.materiallist.push_back(
            NamedPaint(std::string(look.name) + "Pearl" + std::to_string(i), look.colours[i]));
    return set;
}

// Entry k of each list is pair k's toy; entry 0 is never read.
void FillColours(FidgetMaterialParse& colours) {
    colours.level.assign(1, {});
    colours.levelType2.assign(1, {});
    for (const ::popit::ToyPair& pair : ::popit::kPairTable) {
        colours.level.push_back(PearlsOf(pair.coolToy));
        colours.levelType2.push_back(PearlsOf(pair.simpleToy));
    }
}

}  // namespace

void BuildShowOff(const Directors& d) {
    const PearlShowOffParts parts = BuildPearlShowOff(
        kShowOffAt, {.name = popit_names::kShowOff,
                     .paint = NamedPaint,
                     .stringMesh = "popit/string",
                     .pearls = 24,
                     .pearlPaint = "PearlPlain",
                     .pearlSize = 0.6f,
                     .backdrop = Hex(0xFFE1EC),
                     .cushion = Hex(0xB8E2F2),
                     .bubbles = {{-4.2f, 2.8f, 3.0f},
                                 {4.0f, 3.4f, 3.5f},
                                 {-3.6f, -1.2f, 4.0f},
                                 {4.4f, -0.6f, 3.0f}},
                     .cameraAt = Vec3(0.0f, 0.8f, -13.0f),
                     .cameraLooksAt = Vec3(0.0f, -0.4f, 0.0f),
                     .caption = "POP-IT PEARLS!",
                     .captionAt = {Vec2(0.5f, 1.0f), Vec2(0.0f, -130.0f), Vec2(480.0f, 80.0f)},
                     .captionSize = 40});
    d.showOff->thread = parts.bracelet;
    FillColours(*d.colours);
    d.game->showOff = parts.showOff;
}

}  // namespace scenes::popit
