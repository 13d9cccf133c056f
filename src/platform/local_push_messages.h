// Local push messages: nothing arrives by itself; Deliver* hand a token or a message to the game
// (from tools and tests) as the push service would.
#pragma once
#include <functional>
#include <string>

#include "platform/log.h"
#include "platform/push_messages.h"

namespace platform {

class LocalPushMessages final : public PushMessages {
  public:
    explicit LocalPushMessages(Log& log) : log_(log) {}

    void Subscribe(std::function<void(const std::string& token)> onToken,
                   std::function<void(const PushMessage& message)> onMessage) override;
    bool IsSubscribed() const { return subscribed_; }
    // False when nobody has subscribed.
    bool DeliverToken(const std::string& token);
    bool DeliverMessage(const PushMessage& message);

  private:
    Log& log_;
    bool subscribed_ = false;
    std::function<void(const std::string&)> onToken_;
    std::function<void(const PushMessage&)> onMessage_;
};

}  // namespace platform
