/*
 * Reads the key from the settings afresh on each connect, so starting and returning to the
 * foreground share one path and store nothing.
 */
#include "services/attribution_init.h"

#include "platform/services.h"

void AttributionInit::Start() {
    Connect();
}

void AttributionInit::OnApplicationPause(bool paused) {
    if (!paused) Connect();  // resuming reconnects; going to the background does nothing
}

void AttributionInit::Connect() {
    auto& services = platform::Services::Get();
    const std::string key = services.settings->Get(platform::setting::kAttributionApiKey);
    services.attribution->Connect(key, platform::AppStoreType::Other);
}
