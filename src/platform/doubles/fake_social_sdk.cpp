// Social SDK double.
#include "platform/doubles/fake_social_sdk.h"

namespace platform {

void FakeSocialSdk::Initialize(std::function<void()> onInitComplete,
                               std::function<void(bool hidden)> onHideGame) {
    ++initializeCount_;
    onInitComplete_ = std::move(onInitComplete);
    onHideGame_ = std::move(onHideGame);
    if (!completeLater_) CompleteInitialization();
}

void FakeSocialSdk::CompleteInitialization() {
    initialized_ = initSucceeds_;
    // Moved out first: the callback may start another initialisation.
    if (auto done = std::move(onInitComplete_)) done();
}

void FakeSocialSdk::HideGame(bool hidden) {
    if (onHideGame_) onHideGame_(hidden);
}

}  // namespace platform
