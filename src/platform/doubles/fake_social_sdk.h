// Test double: a social SDK whose initialisation result and timing the test controls.
#pragma once
#include <functional>

#include "platform/social_sdk.h"

namespace platform {

class FakeSocialSdk final : public SocialSdk {
  public:
    bool IsInitialized() const override { return initialized_; }
    // Completes at once unless CompleteLater(true); then CompleteInitialization() finishes it.
    void Initialize(std::function<void()> onInitComplete,
                    std::function<void(bool hidden)> onHideGame) override;
    void ActivateApp() override { ++activations_; }

    // Whether initialisation succeeds; it completes (and calls back) either way.
    void SetInitSucceeds(bool succeeds) { initSucceeds_ = succeeds; }
    void CompleteLater(bool later) { completeLater_ = later; }
    void CompleteInitialization();
    // Invokes the game's hide callback as the SDK's own interface would.
    void HideGame(bool hidden);

    int InitializeCount() const { return initializeCount_; }
    int ActivationCount() const { return activations_; }

  private:
    std::function<void()> onInitComplete_;
    std::function<void(bool)> onHideGame_;
    bool initialized_ = false;
    bool initSucceeds_ = true;
    bool completeLater_ = false;
    int initializeCount_ = 0;
    int activations_ = 0;
};

}  // namespace platform
