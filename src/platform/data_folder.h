// The application's persistent data folder. Writes go to a temporary name and are renamed, so a
// reader sees either the old file or the whole new one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DataFolder {
  public:
    virtual ~DataFolder() = default;
    virtual std::filesystem::path Root() const = 0;
    virtual bool Exists(std::string_view name) const = 0;
    static constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();
    // Empty when missing, not a plain file, or larger than maxBytes (then it is not read at all).
    virtual std::optional<std::vector<std::uint8_t>> Read(
        std::string_view name, std::size_t maxBytes = kAnySize) const = 0;
    // Atomic replace; false (and no partial file) when it cannot be written.
    virtual bool Write(std::string_view name, const std::vector<std::uint8_t>& bytes) = 0;
    // Appends one line (a newline is added); false when it cannot be written.
    virtual bool AppendLine(std::string_view name, std::string_view line) = 0;
};

}  // namespace platform
