// Settings double.
#include "platform/doubles/map_settings.h"

#include "platform/setting_rules.h"

namespace platform {

// Answers from one map, where an absent name reads as the empty string. GetNumber parses that same
// text and returns the fallback when no number comes out. IsSecret judges the name alone, whether
// or not it is stored.
std::string MapSettings::Get(std::string_view name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? std::string() : it->second;
}

double MapSettings::GetNumber(std::string_view name, double fallback) const {
    return ParseSettingNumber(Get(name)).value_or(fallback);
}

bool MapSettings::IsSecret(std::string_view name) const {
    return IsSecretSettingName(name);
}

void MapSettings::Set(std::string_view name, std::string value) {
    values_[std::string(name)] = std::move(value);
}

void MapSettings::Remove(std::string_view name) {
    if (const auto it = values_.find(name); it != values_.end()) values_.erase(it);
}

}  // namespace platform
