// Attribution stand-in.
#include "platform/local_attribution.h"

#include <string>

namespace platform {
namespace {

// Keeps the attribution connection in memory and logs it under a readable store name; the key is
// only tested for being empty, never stored.
const char* StoreName(AppStoreType type) {
    switch (type) {
        case AppStoreType::GooglePlay:
            return "Google Play";
        case AppStoreType::AppStore:
            return "App Store";
        case AppStoreType::Other:
            return "other store";
    }
    // Reached only by a value outside the listed enumerators, such as a cast integer.
    return "unknown store";
}

}  // namespace

void LocalAttribution::Connect(std::string_view apiKey, AppStoreType storeType) {
    // An empty key leaves any earlier connection and its store type unchanged.
    if (apiKey.empty()) {
        log_.Write(LogLevel::Warn, "attribution: no API key set; not connecting");
        return;
    }
    connected_ = true;
    storeType_ = storeType;
    log_.Write(LogLevel::Info,
               std::string("attribution: connected (") + StoreName(storeType) + ")");
}

}  // namespace platform
