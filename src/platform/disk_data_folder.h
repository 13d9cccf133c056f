// The desktop data folder: plain files under one root, replaced atomically (temp file, fsync,
// rename) so a reader sees either the old file or the whole new one.
#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data_folder.h"

namespace platform {

class DiskDataFolder final : public DataFolder {
  public:
    // Creates the folder if needed, checks that it can be written and holds it locked while the
    // object lives, so a second game on the same folder is refused; null with *error otherwise.
    static std::unique_ptr<DiskDataFolder> Open(const std::filesystem::path& root,
                                                std::string* error);

    ~DiskDataFolder() override;
    DiskDataFolder(const DiskDataFolder&) = delete;
    DiskDataFolder& operator=(const DiskDataFolder&) = delete;

    std::filesystem::path Root() const override { return root_; }
    bool Exists(std::string_view name) const override;
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name,
                                                  std::size_t maxBytes = kAnySize) const override;
    bool Write(std::string_view name, const std::vector<std::uint8_t>& bytes) override;
    bool AppendLine(std::string_view name, std::string_view line) override;

  private:
    DiskDataFolder(std::filesystem::path root, int lock) : root_(std::move(root)), lock_(lock) {}
    std::filesystem::path TempPathFor(std::string_view name);

    std::filesystem::path root_;
    int lock_;  // the folder, opened and locked
    std::atomic<std::uint64_t> nextTemp_{0};
};

// A write goes to "<name>.tmp-<process>-<n>" first and is renamed when whole.
inline constexpr std::string_view kTempMark = ".tmp-";
// True for the temporary names above; a kill mid-write leaves one, removed at the next Open.
bool IsUnfinishedWriteName(std::string_view file);

// $XDG_DATA_HOME/loomique, else ~/.local/share/loomique.
std::filesystem::path DefaultDataDir();
// $HOME, else the user's home in the password database, else the working folder.
std::filesystem::path HomeFolder();

}  // namespace platform
