// Preferences store: the game's only lasting state. Int and text keys; an absent int reads 0 and an
// absent text reads empty, so an absent key and a stored 0 are one state everywhere.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using PrefValue = std::variant<std::int32_t, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
};

class Preferences {
  public:
    virtual ~Preferences() = default;
    // A key holding a text reads 0 here, never a crash.
    virtual std::int32_t GetInt(std::string_view key) const = 0;
    // A key holding an integer reads empty here.
    virtual std::string GetString(std::string_view key) const = 0;
    // Returns false when the write could not be made durable. A store that can retry keeps the
    // value in memory and saves it later (see SavePending); one that cannot does not store it.
    virtual bool SetInt(std::string_view key, std::int32_t value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    // Retries writes that could not be saved when they were made, if a retry is due; true when
    // nothing is left unsaved. Cheap when nothing is waiting, so it may be called every frame.
    virtual bool SavePending() { return true; }
    virtual bool HasKey(std::string_view key) const = 0;
    // Every stored key, sorted by key.
    virtual std::vector<PrefEntry> All() const = 0;
};

}  // namespace platform
