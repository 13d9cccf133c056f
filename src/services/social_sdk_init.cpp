/*
 * Activates the app at once if the SDK is already initialized, otherwise from the completion
 * callback, which checks again because initializing can fail.
 */
#include "services/social_sdk_init.h"

#include "engine/time.h"
#include "platform/services.h"

void SocialSdkInit::Awake() {
    auto& sdk = *platform::Services::Get().socialSdk;
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    sdk.Initialize(&SocialSdkInit::OnInitComplete, &SocialSdkInit::OnHideGame);
}

void SocialSdkInit::OnInitComplete() {
    auto& sdk = *platform::Services::Get().socialSdk;
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        platform::LogDebug("The social SDK failed to initialize");
}

// Coming back sets the scale to 1, whatever it was before.
void SocialSdkInit::OnHideGame(bool hidden) {
    engine::Time::timeScale = hidden ? 0.0f : 1.0f;
}
