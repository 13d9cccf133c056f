// The win's show-off: the pearl bracelet of the run, in the show-off the pop-it scene shares.
#include "content/palette.h"
#include "modes/runner/mini_game_ui_manager.h"
#include "modes/runner/show_off_pearl_materials.h"
#include "scenes/pearl_show_off.h"
#include "scenes/runner_names.h"
#include "scenes/runner_parts.h"

using engine::Vec2;
using engine::Vec3;

namespace scenes::runner {

// Hands the runner's own settings to the shared builder, then wires the result to two directors,
// which must already exist. NamedPaint goes along as a function, so materials made through it get
// the "runner/" prefix in the cache. The named settings have to stay in the order the struct
// declares them, or the call won't compile.
void BuildShowOff(const Directors& d) {
    const PearlShowOffParts parts = BuildPearlShowOff(
        kShowOffAt, {.name = runner_names::kShowOff,
                     .paint = NamedPaint,
                     .stringMesh = "runner/string",
                     .pearls = 26,
                     .pearlPaint = "PearlPlain1",
                     .pearlSize = 0.55f,
                     .backdrop = content::Hex(0xFFD6E5),
                     .cushion = content::Hex(0xC8A8E9),
                     .bubbles = {},
                     .cameraAt = Vec3(0.0f, 1.8f, -19.0f),
                     .cameraLooksAt = Vec3(0.0f, -0.7f, 0.0f),
                     .caption = "YOUR PEARL BRACELET!",
                     .captionAt = {Vec2(0.5f, 1.0f), Vec2(0.0f, -200.0f), Vec2(400.0f, 70.0f)},
                     .captionSize = 34});
    // The bracelet goes to the script that handles its materials, the whole show-off to the UI
    // manager.
    d.showOff->thread = parts.bracelet;
    d.ui->showOff = parts.showOff;
}

}  // namespace scenes::runner
