#include "scenes/fps_readout.h"

#include "content/palette.h"
#include "engine/ui/ui.h"
#include "scenes/shop_kit.h"
#include "shared/fps.h"

namespace scenes {
namespace {

bool g_shown = false;

// Over every interface of the game's scenes, under the advert's video (1000).
constexpr int kSortingOrder = 900;

}  // namespace

void SetFpsReadoutShown(bool shown) {
    g_shown = shown;
}

bool FpsReadoutShown() {
    return g_shown;
}

engine::GameObject* CreateFpsReadout() {
    using kit::Vec2;
    // Hidden costs nothing: not a single object, so a launch without it plays as it always did.
    if (!g_shown) return nullptr;
    engine::Canvas* canvas = kit::ScreenCanvas(kFpsReadoutName, kSortingOrder);
    engine::GameObject* root = &canvas->gameObject();
    // A pale backing keeps the figures readable over any scene; it lets taps through.
    engine::Image* backing = kit::Fill("FpsBacking", &root->transform(),
                                       {Vec2(0.0f), Vec2(96.0f, 20.0f), Vec2(180.0f, 32.0f)},
                                       engine::Vec4(1.0f, 1.0f, 1.0f, 0.7f));
    backing->raycastTarget = false;
    engine::Text* label =
        kit::Label("FpsText", &backing->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(172.0f, 28.0f)},
                   "", 20, content::shop::kText);
    label->gameObject().AddComponent<FPS>();
    return root;
}

}  // namespace scenes
