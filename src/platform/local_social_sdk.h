// Local social-platform SDK: initialises at once and has no interface of its own to show.
#pragma once
#include <functional>

#include "platform/log.h"
#include "platform/social_sdk.h"

namespace platform {

class LocalSocialSdk final : public SocialSdk {
  public:
    explicit LocalSocialSdk(Log& log) : log_(log) {}

    bool IsInitialized() const override { return initialized_; }
    // Calls onInitComplete before returning (we are on the frame loop's thread already).
    void Initialize(std::function<void()> onInitComplete,
                    std::function<void(bool hidden)> onHideGame) override;
    void ActivateApp() override;
    int ActivationCount() const { return activations_; }

  private:
    Log& log_;
    bool initialized_ = false;
    int activations_ = 0;
    std::function<void(bool)> onHideGame_;  // kept as a real SDK would, never called here
};

}  // namespace platform
