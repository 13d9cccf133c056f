#include "ads/ad_video_overlay.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/content_cache.h"
#include "content/palette.h"
#include "content/procedural_textures.h"
#include "engine/ui/ui.h"
#include "platform/services.h"

using engine::Vec2;
using engine::Vec4;

namespace {

// BuildFilm and AdVideoOverlayPictures share these keys and painters, so a picture painted ahead
// is the one the film asks for.
constexpr const char* kFilmKey = "ad/film";
constexpr const char* kBurstKey = "ad/burst";

constexpr int kSortingOrder = 1000;  // above every interface of any scene

// May be null, so callers check the result before using it.
platform::AdSdk* Sdk() {
    return platform::Services::Get().adSdk.get();
}

// Pins both anchors to one point and measures the offset from there: anchor (1, 1) with offset
// (-60, -60) puts the close button in from the top right corner.
engine::RectTransform* Placed(const char* name, engine::Transform* parent, Vec2 anchor, Vec2 offset,
                              Vec2 size) {
    engine::RectTransform* rt = engine::CreateUiObject(name, parent);
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = offset;
    rt->sizeDelta = size;
    return rt;
}

engine::Text* Caption(const char* name, engine::Transform* parent, Vec2 anchor, Vec2 offset,
                      Vec2 size, std::string text, int fontSize) {
    auto* label =
        Placed(name, parent, anchor, offset, size)->gameObject().AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = content::shop::kTextLight;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->bestFit = true;
    return label;
}

engine::TexturePtr FilmPicture() {
    return content::MakeGradient(content::Hex(0xFF8FAB), content::Hex(0x6C5CE7));
}

engine::TexturePtr BurstPicture() {
    return content::MakeStarBurst(content::shop::kGold);
}

// Each call makes a new sprite, but its texture comes from the cache under the key.
engine::SpritePtr SpriteOf(std::string_view key, const std::function<engine::TexturePtr()>& make) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = content::Cache().Texture(key, make);
    return sprite;
}

// The "film": a sky gradient with a turning burst and the advert's own words.
engine::GameObject* BuildFilm(engine::Transform* screen) {
    engine::RectTransform* film =
        Placed("AdFilm", screen, Vec2(0.5f), Vec2(0.0f, 40.0f), Vec2(500.0f, 600.0f));
    auto* frame = film->gameObject().AddComponent<engine::Image>();
    frame->sprite = SpriteOf(kFilmKey, FilmPicture);
    engine::RectTransform* burst =
        Placed("AdBurst", &film->transform(), Vec2(0.5f), Vec2(0.0f, 40.0f), Vec2(420.0f));
    auto* rays = burst->gameObject().AddComponent<engine::Image>();
    rays->sprite = SpriteOf(kBurstKey, BurstPicture);
    rays->raycastTarget = false;
    Caption("AdStar", &film->transform(), Vec2(0.5f), Vec2(0.0f, 40.0f), Vec2(200.0f), "\U0001F48E",
            150);
    Caption("AdSlogan", &film->transform(), Vec2(0.5f, 0.0f), Vec2(0.0f, 70.0f),
            Vec2(460.0f, 90.0f), "Sparkle Gems!\nThe shiniest puzzle of the year", 34);
    // Returns the burst rather than the film: Update turns what it gets, and the star and slogan,
    // being the burst's siblings, stay upright.
    return &burst->gameObject();
}

}  // namespace

void AdVideoOverlay::Start() {
    Show(false);
}

void AdVideoOverlay::Update() {
    platform::AdSdk* sdk = Sdk();
    const bool showing = sdk && sdk->IsShowing();
    Show(showing);
    // Past this point sdk is not null, since showing requires it.
    if (!showing) return;
    const float left = sdk->SecondsLeft();
    // Rounds up, so 1.2 s left reads as 2 and 0.3 s as 1; zero comes only when no time is left.
    const int seconds = static_cast<int>(std::ceil(left));
    if (countdown)
        countdown->text =
            seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned! \u2714";
    // Set in both directions, so the button shown at the end of one video is hidden again when the
    // next begins.
    if (closeButton) closeButton->SetActive(seconds <= 0);
    // The film turns in real time: the game's own clock may be paused or racing.
    spin_ = std::fmod(spin_ + 2.0f, 360.0f);
    // At 2 degrees an Update a full turn takes 180 of them; 358 wraps to 0.
    if (picture) picture->transform().setLocalEulerAngles(engine::Vec3(0.0f, 0.0f, spin_));
}

void AdVideoOverlay::Show(bool showing) {
    // Called every tick, so it touches the screen only on a change. The root carrying this
    // component stays active and can bring the screen back.
    if (screen && screen->activeSelf() != showing) screen->SetActive(showing);
}

void AdVideoOverlay::Close() {
    if (platform::AdSdk* sdk = Sdk()) sdk->CloseShownAd();
}

std::vector<std::pair<std::string, std::function<engine::TexturePtr()>>> AdVideoOverlayPictures() {
    return {{kFilmKey, FilmPicture}, {kBurstKey, BurstPicture}};
}

engine::GameObject* CreateAdVideoOverlay() {
    engine::GameObject* root = engine::GameObject::Create("AdVideoOverlay");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* overlay = root->AddComponent<AdVideoOverlay>();

    engine::RectTransform* screen = engine::CreateUiObject(kAdVideoScreenName, &root->transform());
    screen->StretchToParent();
    screen->gameObject().AddComponent<engine::Image>()->color = Vec4(0.05f, 0.04f, 0.08f, 1.0f);
    overlay->screen = &screen->gameObject();
    overlay->picture = BuildFilm(&screen->transform());
    Caption("AdTag", &screen->transform(), Vec2(0.0f, 1.0f), Vec2(60.0f, -50.0f),
            Vec2(80.0f, 44.0f), "AD", 28);
    // The starting text is replaced in the same Update that first shows the screen.
    overlay->countdown = Caption("AdCountdown", &screen->transform(), Vec2(0.5f, 0.0f),
                                 Vec2(0.0f, 110.0f), Vec2(480.0f, 60.0f), "Reward in 2 s", 36);

    engine::RectTransform* close = Placed(kAdCloseButtonName, &screen->transform(), Vec2(1.0f),
                                          Vec2(-60.0f, -60.0f), Vec2(80.0f));
    close->gameObject().AddComponent<engine::Image>()->color = Vec4(1.0f, 1.0f, 1.0f, 0.25f);
    // The click handler holds a Ref and tests it before calling Close.
    const engine::Ref<AdVideoOverlay> self(overlay);
    close->gameObject().AddComponent<engine::Button>()->onClick = [self] {
        if (self) self->Close();
    };
    Caption("Cross", &close->transform(), Vec2(0.5f), Vec2(0.0f), Vec2(70.0f), "\u2715", 44);
    overlay->closeButton = &close->gameObject();
    // Hidden from the start, before Start or Update has run.
    screen->gameObject().SetActive(false);
    return root;
}
