// A social platform's app-events SDK.
#pragma once
#include <functional>

namespace platform {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // onInitComplete runs once initialisation ends (successful or not); onHideGame(true) when the
    // SDK's own interface covers the game, onHideGame(false) when the game is shown again.
    // Both run on the frame loop's thread.
    virtual void Initialize(std::function<void()> onInitComplete,
                            std::function<void(bool hidden)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace platform
