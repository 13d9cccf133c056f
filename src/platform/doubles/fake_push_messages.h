// Test double: push messages delivered by the test.
#pragma once
#include <functional>
#include <string>

#include "platform/push_messages.h"

namespace platform {

class FakePushMessages final : public PushMessages {
  public:
    void Subscribe(std::function<void(const std::string& token)> onToken,
                   std::function<void(const PushMessage& message)> onMessage) override;

    int SubscribeCount() const { return subscribeCount_; }
    // False when nobody has subscribed.
    bool DeliverToken(const std::string& token);
    bool DeliverMessage(const PushMessage& message);

  private:
    std::function<void(const std::string&)> onToken_;
    std::function<void(const PushMessage&)> onMessage_;
    int subscribeCount_ = 0;
};

}  // namespace platform
