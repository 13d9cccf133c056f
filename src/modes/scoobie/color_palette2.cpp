/*
 * Answers a press on a swatch by reading its three colours, handing them to the shared ThreadColor
 * and marking the swatch as chosen. Awake and Update keep vibrationStatus current, so the haptic
 * of a press follows the latest setting.
 */
#include "modes/scoobie/color_palette2.h"

#include "flow/haptic_feedback.h"
#include "modes/scoobie/palette_swatch.h"
#include "modes/scoobie/thread_color.h"

void ColorPalette2::Awake() {
    vibrationStatus = feedback::ReadVibrations();
}

void ColorPalette2::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

void ColorPalette2::OnPointerDown(engine::PointerEventData&) {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
    const auto colours = scoobie_mode::SwatchColours(gameObject());
    col1 = colours[0];
    col2 = colours[1];
    col3 = colours[2];
    if (ThreadColor* threads = ThreadColor::get.get()) {
        threads->col1ForThread2 = col1;
        threads->col2ForThread2 = col2;
        threads->col3ForThread2 = col3;
        // ChangeColour takes no arguments, so the three colours have to be stored before the call.
        threads->ChangeColour();
    }
    // The two lists run in parallel, palette1 beside isPalette1, and must keep the same order.
    scoobie_mode::MarkChosen(
        gameObject(),
        {&palette1, &palette2, &palette3, &palette4, &palette5, &palette6, &palette7, &palette8,
         &palette9, &palette10, &palette11, &palette12},
        {&isPalette1, &isPalette2, &isPalette3, &isPalette4, &isPalette5, &isPalette6, &isPalette7,
         &isPalette8, &isPalette9, &isPalette10, &isPalette11, &isPalette12});
}
