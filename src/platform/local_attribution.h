// Local install attribution: remembers the connection and logs it (never the key).
#pragma once
#include "platform/attribution.h"
#include "platform/log.h"

namespace platform {

class LocalAttribution final : public Attribution {
  public:
    explicit LocalAttribution(Log& log) : log_(log) {}

    void Connect(std::string_view apiKey, AppStoreType storeType) override;
    bool IsConnected() const { return connected_; }
    AppStoreType StoreType() const { return storeType_; }

  private:
    Log& log_;
    bool connected_ = false;
    AppStoreType storeType_ = AppStoreType::Other;
};

}  // namespace platform
