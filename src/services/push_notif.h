// Subscribes to the push-messaging service's notifications.
#pragma once
#include "engine/behaviour.h"
#include "platform/push_messages.h"

class PushNotif : public engine::Behaviour {
  public:
    void Start() override;

    // Static, so the service can hold them as plain function pointers without needing a live
    // component.
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const platform::PushMessage& message);
};
