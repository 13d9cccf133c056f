// Push-messages double.
#include "platform/doubles/fake_push_messages.h"

namespace platform {

// Keeps the callbacks of the latest Subscribe, replacing earlier ones, and runs them on the thread
// that calls a Deliver method. Each is checked separately, so an empty one fails only its own
// delivery.
void FakePushMessages::Subscribe(std::function<void(const std::string& token)> onToken,
                                 std::function<void(const PushMessage& message)> onMessage) {
    ++subscribeCount_;
    onToken_ = std::move(onToken);
    onMessage_ = std::move(onMessage);
}

bool FakePushMessages::DeliverToken(const std::string& token) {
    if (!onToken_) return false;
    onToken_(token);
    return true;
}

bool FakePushMessages::DeliverMessage(const PushMessage& message) {
    if (!onMessage_) return false;
    onMessage_(message);
    return true;
}

}  // namespace platform
