// A fresh folder per test, removed afterwards.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace platform::testing {

// Owns one uniquely named folder, created by the constructor and deleted with its contents by the
// destructor; copying is disabled because two owners would delete the same folder.
class TempDir {
  public:
    TempDir() {
        // mkdtemp replaces the X characters in place, so it needs this writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "loomique-test-XXXXXX");
        path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : "";
    }
    ~TempDir() {
        // Failures land in ec instead of being thrown out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform::testing
