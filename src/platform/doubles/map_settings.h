// Test double: settings from a map, with the real secret and number rules.
#pragma once
#include <map>
#include <string>

#include "platform/settings.h"

namespace platform {

class MapSettings final : public Settings {
  public:
    MapSettings() = default;
    explicit MapSettings(std::map<std::string, std::string, std::less<>> values)
        : values_(std::move(values)) {}

    std::string Get(std::string_view name) const override;
    double GetNumber(std::string_view name, double fallback) const override;
    bool IsSecret(std::string_view name) const override;

    void Set(std::string_view name, std::string value);
    void Remove(std::string_view name);

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
