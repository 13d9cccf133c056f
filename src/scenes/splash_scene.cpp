#include "scenes/splash_scene.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "flow/splash_screen.h"
#include "scenes/scene_registry.h"
#include "services/idfa_init.h"
#include "services/push_notif.h"
#include "services/social_sdk_init.h"

using engine::GameObject;

namespace scenes {
namespace {

engine::AnimationClip SplashClip(SplashScreen& splash) {
    engine::AnimationClip clip;
    clip.name = "Splash";
    clip.length = kSplashSeconds;
    clip.tracks.push_back(engine::TransformTrack{
        {}, {}, {}, {{0.0f, engine::Vec3(0.8f)}, {kSplashSeconds, engine::Vec3(1.0f)}}});
    const engine::Ref<SplashScreen> target(&splash);
    clip.events.push_back(engine::AnimationEvent{kSplashSeconds,
                                                 [target](const std::string&) {
                                                     if (target) target->LevelStart();
                                                 },
                                                 "LevelStart"});
    return clip;
}

}  // namespace

void BuildSplashScene() {
    GameObject::Create("Main Camera");
    GameObject* splash = GameObject::Create("SplashScreen");
    auto* screen = splash->AddComponent<SplashScreen>();
    auto* animator = splash->AddComponent<engine::Animator>();
    animator->AddState("Splash", SplashClip(*screen));

    GameObject* startup = GameObject::Create("ServiceStartup");
    startup->AddComponent<IDFAInit>();
    startup->AddComponent<SocialSdkInit>();
    startup->AddComponent<PushNotif>();
}

}  // namespace scenes
