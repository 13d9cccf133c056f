/*
 * Builds the start-up scene from code: a camera, a canvas with a gradient and two lines of text,
 * the splash object and one object for the service starters. The SplashScreen component and the
 * animator sit on the same object, and the animator's only clip calls back into that component
 * when its time is up. The textures of the shop and the crafting scene are prepared during the
 * build, before the animator exists.
 */
#include "scenes/splash_scene.h"

#include "content/palette.h"
#include "content/procedural_textures.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "flow/splash_screen.h"
#include "scenes/crafting_scene.h"
#include "scenes/scene_registry.h"
#include "scenes/shop_scene.h"
#include "services/idfa_init.h"
#include "services/push_notif.h"
#include "services/social_sdk_init.h"
#include "shared/screen_resolution.h"

using engine::GameObject;

namespace scenes {
namespace {

engine::AnimationClip SplashClip(SplashScreen& splash) {
    engine::AnimationClip clip;
    clip.name = "Splash";
    clip.length = kSplashSeconds;
    // The keys run from 0.8 at time 0 to 1.0 at kSplashSeconds. The clip's length and its event
    // use the same constant, so changing it moves all three together.
    clip.tracks.push_back(engine::TransformTrack{
        {}, {}, {}, {{0.0f, engine::Vec3(0.8f)}, {kSplashSeconds, engine::Vec3(1.0f)}}});
    // The event holds a Ref and tests it when it fires, so a splash component that is gone by then
    // is skipped.
    const engine::Ref<SplashScreen> target(&splash);
    clip.events.push_back(engine::AnimationEvent{kSplashSeconds,
                                                 [target](const std::string&) {
                                                     if (target) target->LevelStart();
                                                 },
                                                 "LevelStart"});
    return clip;
}

// A soft gradient with the game's name and a line under it.
void BuildSplashLook() {
    GameObject* canvasObject = GameObject::Create("SplashCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* root = canvasObject->AddComponent<engine::RectTransform>();
    root->StretchToParent();
    engine::RectTransform* background =
        engine::CreateUiObject("Background", &canvasObject->transform());
    background->StretchToParent();
    auto* image = background->gameObject().AddComponent<engine::Image>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = content::MakeGradient(content::shop::kAwning, content::shop::kWall);
    image->sprite = sprite;
    image->raycastTarget = false;
    const struct {
        const char* name;
        const char* text;
        float y;
        int size;
    } lines[] = {{"Title", "Loomique", 80.0f, 88},
                 {"Tagline", "bracelets made with love", -20.0f, 30}};
    for (const auto& line : lines) {
        engine::RectTransform* rect = engine::CreateUiObject(line.name, &canvasObject->transform());
        // With both anchors in the middle, anchoredPosition is an offset from the canvas centre
        // and sizeDelta the full box size: the title sits 80 units up, the tagline 20 down.
        rect->anchorMin = rect->anchorMax = engine::Vec2(0.5f);
        rect->sizeDelta = engine::Vec2(520.0f, 120.0f);
        rect->anchoredPosition = engine::Vec2(0.0f, line.y);
        auto* text = rect->gameObject().AddComponent<engine::Text>();
        text->text = line.text;
        text->fontSize = line.size;
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->color = content::shop::kText;
    }
}

}  // namespace

void BuildSplashScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>()->backgroundColor = content::shop::kWall;
    GameObject::Create("ScreenResolution")->AddComponent<ScreenResolution>();
    BuildSplashLook();
    PrepareShopTextures();  // painted while the splash shows
    PrepareCraftingTextures();
    GameObject* splash = GameObject::Create("SplashScreen");
    // Must exist before SplashClip runs, since the clip keeps a reference to it.
    auto* screen = splash->AddComponent<SplashScreen>();
    auto* animator = splash->AddComponent<engine::Animator>();
    animator->AddState("Splash", SplashClip(*screen));

    // SocialSdkInit acts in Awake and IDFAInit in Start, so the order of these lines need not be
    // the order in which they begin.
    GameObject* startup = GameObject::Create("ServiceStartup");
    startup->AddComponent<IDFAInit>();
    startup->AddComponent<SocialSdkInit>();
    startup->AddComponent<PushNotif>();
}

}  // namespace scenes
