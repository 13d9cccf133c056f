// Push-messaging service.
#pragma once
#include <functional>
#include <string>

namespace platform {

// A subscriber hands over both callbacks in one call: one takes the token, the other a message of
// two strings.
struct PushMessage {
    std::string from;
    std::string body;
};

class PushMessages {
public:
    virtual ~PushMessages() = default;
    virtual void Subscribe(std::function<void(const std::string& token)> onToken,
                           std::function<void(const PushMessage& message)> onMessage) = 0;
};

}  // namespace platform
