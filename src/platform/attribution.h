// Install-attribution service.
#pragma once
#include <string_view>

namespace platform {

enum class AppStoreType { GooglePlay, AppStore, Other };

class Attribution {
public:
    virtual ~Attribution() = default;
    // Gets the client for the key, sets its store type and connects.
    virtual void Connect(std::string_view apiKey, AppStoreType storeType) = 0;
};

}  // namespace platform
