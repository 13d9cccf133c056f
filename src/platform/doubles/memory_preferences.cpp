// In-memory preferences with the store's read rules.
#include "platform/doubles/memory_preferences.h"

namespace platform {

// Keeps typed values in one map and reads 0 or an empty string both for an absent key and for a
// value of another type. Both setters go through Store, the one place that applies the failure
// switch and counts writes.
std::int32_t MemoryPreferences::GetInt(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return number != nullptr ? *number : 0;
}

std::string MemoryPreferences::GetString(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return {};
    // Nothing is converted: after SetInt stores 5, GetString on that key returns an empty string.
    const auto* text = std::get_if<std::string>(&it->second);
    return text != nullptr ? *text : std::string();
}

bool MemoryPreferences::SetInt(std::string_view key, std::int32_t value) {
    return Store(key, PrefValue(value));
}

bool MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    return Store(key, PrefValue(std::string(value)));
}

std::vector<PrefEntry> MemoryPreferences::All() const {
    std::vector<PrefEntry> entries;
    for (const auto& [key, value] : values_) entries.push_back({key, value});
    return entries;
}

bool MemoryPreferences::Store(std::string_view key, PrefValue value) {
    if (failWrites_) return false;
    if (auto it = values_.find(key); it != values_.end()) {
        // Replaces the type along with the value, so a key that held text can become a number.
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    // Counts a write even when the value is unchanged; a failed one has already returned.
    ++writeCount_;
    return true;
}

}  // namespace platform
