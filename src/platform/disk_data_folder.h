// The desktop data folder: plain files under one root, replaced atomically (temp file, fsync,
// rename) so a reader sees either the old file or the whole new one.
#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/data_folder.h"

namespace platform {

class DiskDataFolder final : public DataFolder {
  public:
    // Creates the folder if needed and checks that it can be written; null with *error otherwise.
    static std::unique_ptr<DiskDataFolder> Open(const std::filesystem::path& root,
                                                std::string* error);

    std::filesystem::path Root() const override { return root_; }
    bool Exists(std::string_view name) const override;
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const override;
    bool Write(std::string_view name, const std::vector<std::uint8_t>& bytes) override;
    bool AppendLine(std::string_view name, std::string_view line) override;

  private:
    explicit DiskDataFolder(std::filesystem::path root) : root_(std::move(root)) {}
    std::filesystem::path TempPathFor(std::string_view name);

    std::filesystem::path root_;
    std::atomic<std::uint64_t> nextTemp_{0};
};

// $XDG_DATA_HOME/loomique, else ~/.local/share/loomique.
std::filesystem::path DefaultDataDir();

}  // namespace platform
