/*
 * Lowers the display resolution to a fraction of the current one and keeps the first instance
 * alive across scene changes.
 */
#include "shared/screen_resolution.h"

#include "engine/game_object.h"

void ScreenResolution::Awake() {
    if (Instance) {
        engine::DestroyImmediate(&gameObject());  // a later scene's copy: shrink only once
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
    Instance = this;
    curRes = engine::Display::CurrentResolution();
    // The casts below drop fractions: 1366 * 0.8 is 1092.8 and becomes 1092.
    curResHeight = curRes.height * 0.8;
    curResWidth = curRes.width * 0.8;
    engine::Display::SetResolution(static_cast<int>(curResWidth), static_cast<int>(curResHeight),
                                   true);
}
