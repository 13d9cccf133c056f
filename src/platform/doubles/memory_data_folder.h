// Test double: data-folder files in a map, with a switch that makes writes fail.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/data_folder.h"

namespace platform {

class MemoryDataFolder final : public DataFolder {
  public:
    explicit MemoryDataFolder(std::filesystem::path root = "/memory") : root_(std::move(root)) {}

    std::filesystem::path Root() const override { return root_; }
    bool Exists(std::string_view name) const override;
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name,
                                                  std::size_t maxBytes = kAnySize) const override;
    bool Write(std::string_view name, const std::vector<std::uint8_t>& bytes) override;
    bool AppendLine(std::string_view name, std::string_view line) override;

    // While set, Write and AppendLine return false and change nothing.
    void FailWrites(bool fail) { failWrites_ = fail; }
    // The file as text; empty when absent.
    std::string Text(std::string_view name) const;
    // The file split into lines (without their newlines).
    std::vector<std::string> Lines(std::string_view name) const;
    std::vector<std::string> Names() const;
    void Remove(std::string_view name);

  private:
    std::filesystem::path root_;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> files_;
    bool failWrites_ = false;
};

}  // namespace platform
