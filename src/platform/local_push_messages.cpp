// Push-messages stand-in. Tokens identify a device and are never logged.
#include "platform/local_push_messages.h"

namespace platform {

// Holds one pair of callbacks and runs them synchronously on the thread that delivers a token or
// message; subscribing again replaces both.
void LocalPushMessages::Subscribe(std::function<void(const std::string& token)> onToken,
                                  std::function<void(const PushMessage& message)> onMessage) {
    onToken_ = std::move(onToken);
    onMessage_ = std::move(onMessage);
    subscribed_ = true;
    log_.Write(LogLevel::Debug, "push: subscribed");
}

bool LocalPushMessages::DeliverToken(const std::string& token) {
    // Tests the callback, not subscribed_, because calling an empty std::function throws;
    // subscribing with an empty token callback still gives false here.
    if (!onToken_) return false;
    log_.Write(LogLevel::Debug, "push: token received");
    onToken_(token);
    return true;
}

bool LocalPushMessages::DeliverMessage(const PushMessage& message) {
    if (!onMessage_) return false;
    log_.Write(LogLevel::Debug, "push: message received");
    onMessage_(message);
    return true;
}

}  // namespace platform
