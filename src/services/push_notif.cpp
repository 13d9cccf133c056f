/*
 * Registers two static handlers with the push service at start; both only write to the debug log.
 */
#include "services/push_notif.h"

#include "platform/services.h"

void PushNotif::Start() {
    platform::Services::Get().pushMessages->Subscribe(&PushNotif::OnTokenReceived,
                                                      &PushNotif::OnMessageReceived);
}

// The token is a credential: only its arrival is logged.
void PushNotif::OnTokenReceived(const std::string&) {
    platform::LogDebug("Received a push registration token");
}

// Logs the sender alone, leaving the rest of the message out.
void PushNotif::OnMessageReceived(const platform::PushMessage& message) {
    platform::LogDebug("Received a new message from: " + message.from);
}
