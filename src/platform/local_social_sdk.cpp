// Social SDK stand-in.
#include "platform/local_social_sdk.h"

namespace platform {

// Completes initialisation inside the call and counts app activations, which are refused with a
// warning until then.
void LocalSocialSdk::Initialize(std::function<void()> onInitComplete,
                                std::function<void(bool hidden)> onHideGame) {
    onHideGame_ = std::move(onHideGame);
    initialized_ = true;
    log_.Write(LogLevel::Debug, "social: initialised");
    // Runs last, with initialized_ already set, so the callback may call ActivateApp and be
    // counted.
    if (onInitComplete) onInitComplete();
}

void LocalSocialSdk::ActivateApp() {
    if (!initialized_) {
        log_.Write(LogLevel::Warn, "social: app activated before the SDK was initialised");
        return;
    }
    ++activations_;
    log_.Write(LogLevel::Debug, "social: app activated");
}

}  // namespace platform
