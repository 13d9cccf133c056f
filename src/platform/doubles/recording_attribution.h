// Test double: records each Connect call with its key and store type.
#pragma once
#include <string>
#include <vector>

#include "platform/attribution.h"

namespace platform {

struct AttributionConnect {
    std::string apiKey;
    AppStoreType storeType = AppStoreType::Other;
};

class RecordingAttribution final : public Attribution {
  public:
    void Connect(std::string_view apiKey, AppStoreType storeType) override {
        connects_.push_back({std::string(apiKey), storeType});
    }
    const std::vector<AttributionConnect>& Connects() const { return connects_; }

  private:
    std::vector<AttributionConnect> connects_;
};

}  // namespace platform
