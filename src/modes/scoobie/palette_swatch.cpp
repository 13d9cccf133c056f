/*
 * Reads a swatch's three colours and repaints the panel around the chosen swatch. Both functions
 * work on images and pass over objects that have none.
 */
#include "modes/scoobie/palette_swatch.h"

#include "engine/transform.h"
#include "engine/ui/image.h"

namespace scoobie_mode {

namespace {
void Tint(const engine::GameObject& object, engine::Vec4 colour) {
    if (auto* image = object.GetComponent<engine::Image>()) image->color = colour;
}
}  // namespace

std::array<engine::Vec4, 3> SwatchColours(const engine::GameObject& swatch) {
    std::array<engine::Vec4, 3> colours{engine::Vec4(1.0f), engine::Vec4(1.0f), engine::Vec4(1.0f)};
    // A swatch with two children yields their two colours and white as the third.
    for (int i = 0; i < 3 && i < swatch.transform().childCount(); ++i)
        if (auto* image =
                swatch.transform().GetChild(i)->gameObject().GetComponent<engine::Image>())
            colours[static_cast<std::size_t>(i)] = image->color;
    return colours;
}

void MarkChosen(engine::GameObject& self,
                const std::array<const engine::Ref<engine::GameObject>*, 12>& palettes,
                const std::array<const bool*, 12>& isPalette) {
    // With only flag 4 set, self is tinted and entries 0 to 3 and 5 to 11 turn white; skipping m
    // == n keeps the new tint.
    for (std::size_t n = 0; n < isPalette.size(); ++n) {
        if (!*isPalette[n]) continue;
        Tint(self, kChosenSwatch);
        for (std::size_t m = 0; m < palettes.size(); ++m)
            if (m != n && *palettes[m]) Tint(**palettes[m], engine::Vec4(1.0f));
    }
}

}  // namespace scoobie_mode
