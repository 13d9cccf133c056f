// The tester's level picker: three lists of day buttons (1 to 9, 10 to 17, 18 to 25), opened
// from a small button in the settings panel's corner.
#include "content/palette.h"
#include "flow/settings.h"
#include "flow/temp_gameplaychanger.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_parts.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::shop {
namespace {

namespace pal = content::shop;

// One list: a column of buttons for the days first to last, the list's number above them.
GameObject* BuildList(TempGameplaychanger& picker, Transform* canvas, int list, int first,
                      int last) {
    // Lists 0, 1 and 2 are centred at x -170, 0 and 170, so the panels, 160 wide, stand side by
    // side with gaps of 10.
    const float x = -170.0f + 170.0f * static_cast<float>(list);
    engine::Image* panel =
        Panel("LevelListG" + std::to_string(list + 1), canvas,
              {Vec2(0.5f), Vec2(x, 0.0f), Vec2(160.0f, 700.0f)}, pal::kPanel, pal::kPanelBorder);
    for (int level = first; level <= last; ++level) {
        // Rows count from the list's own first day, so each list starts at the top: day 10 sits at
        // y 310 in the second list, and day 18 at 310 in the third.
        const float y = 310.0f - 70.0f * static_cast<float>(level - first);
        // kLevels is indexed from zero while days count from 1, so day 25 binds entry 24.
        MakeButton("LevelButton" + std::to_string(level), &panel->transform(),
                   {Vec2(0.5f), Vec2(0.0f, y), Vec2(130.0f, 56.0f)}, "DAY " + std::to_string(level),
                   pal::kButtonAlt, Call(&picker, TempGameplaychanger::kLevels[level - 1]), 26);
    }
    return Hidden(&panel->gameObject());
}

}  // namespace

void BuildLevelPicker(const Directors& d, Transform* canvas) {
    // The picker comes before its lists because every day button binds to it as it is made.
    auto* picker = GameObject::Create("LevelPicker", canvas)->AddComponent<TempGameplaychanger>();
    GameObject* g1 = BuildList(*picker, canvas, 0, 1, 9);
    GameObject* g2 = BuildList(*picker, canvas, 1, 10, 17);
    GameObject* g3 = BuildList(*picker, canvas, 2, 18, 25);
    picker->levelListMenuG1 = g1;
    picker->levelListMenuG2 = g2;
    picker->levelListMenuG3 = g3;
    // BuildSettingsPanel must have run already: it fills settingsUI, and "Panel" is the name Popup
    // gives the framed box inside it. Renaming that box breaks this lookup.
    Transform* settings = d.settings->settingsUI->transform().Find("Panel");
    MakeButton("LevelPickerButton", settings, {Vec2(0.0f, 0.0f), Vec2(40.0f, 36.0f), Vec2(52.0f)},
               "\U0001F6E0", pal::kPanelBorder, Call(picker, &TempGameplaychanger::openLevelList),
               26);
    // The button hangs below the middle list but closes all three. It holds Refs, so a list
    // destroyed in the meantime is skipped.
    MakeButton(
        "LevelPickerCloseButton", &g2->transform(),
        {Vec2(0.5f, 0.0f), Vec2(0.0f, -40.0f), Vec2(130.0f, 50.0f)}, "CLOSE", pal::kButton,
        [g1 = engine::Ref<GameObject>(g1), g2 = engine::Ref<GameObject>(g2),
         g3 = engine::Ref<GameObject>(g3)] {
            for (const auto& list : {g1, g2, g3})
                if (list) list->SetActive(false);
        },
        24);
}

}  // namespace scenes::shop
