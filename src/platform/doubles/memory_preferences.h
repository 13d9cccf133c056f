// Test double: preferences in a map, with a switch that makes every write fail.
#pragma once
#include <map>
#include <string>

#include "platform/preferences.h"

namespace platform {

class MemoryPreferences final : public Preferences {
  public:
    std::int32_t GetInt(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    bool SetInt(std::string_view key, std::int32_t value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override { return values_.contains(key); }
    std::vector<PrefEntry> All() const override;

    // While set, writes return false and store nothing, like a full disk.
    void FailWrites(bool fail) { failWrites_ = fail; }
    // Successful writes so far.
    int WriteCount() const { return writeCount_; }
    void Clear() { values_.clear(); }

  private:
    bool Store(std::string_view key, PrefValue value);

    std::map<std::string, PrefValue, std::less<>> values_;
    bool failWrites_ = false;
    int writeCount_ = 0;
};

}  // namespace platform
