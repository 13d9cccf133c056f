// The rewarded video's picture: while the ad SDK shows a video it covers the whole screen with a
// "video" and its countdown, swallowing every tap meant for the game; once the countdown is over
// it offers the close button, which hands the close back to the SDK.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

// The names a player finds it by: the covering screen and its close button.
inline constexpr const char* kAdVideoScreenName = "AdVideoScreen";
inline constexpr const char* kAdCloseButtonName = "AdCloseButton";

class AdVideoOverlay : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> screen;       // the full-screen video, shown while showing
    engine::Ref<engine::Text> countdown;          // whole seconds left
    engine::Ref<engine::GameObject> closeButton;  // shown when no second is left
    engine::Ref<engine::GameObject> picture;      // the moving "film", turned each tick

    void Start() override;
    void Update() override;

    // Bound to the close button.
    void Close();

  private:
    void Show(bool showing);
    float spin_ = 0.0f;
};

// Builds an overlay (its own canvas above every other) in the scene being built; one per scene.
engine::GameObject* CreateAdVideoOverlay();
// The overlay's pictures by their cache keys, for painting them before its first scene is built.
std::vector<std::pair<std::string, std::function<engine::TexturePtr()>>> AdVideoOverlayPictures();
