// In-memory data folder with the same name rules as the disk one.
#include "platform/doubles/memory_data_folder.h"

#include "platform/file_names.h"

namespace platform {

// Keeps each file as a byte vector in one map that every operation shares. Write replaces a whole
// file and AppendLine extends one; both check the failure switch and the name before touching the
// map. Reads don't check names: one that could not be written is simply not found.
bool MemoryDataFolder::Exists(std::string_view name) const {
    return files_.contains(name);
}

std::optional<std::vector<std::uint8_t>> MemoryDataFolder::Read(std::string_view name,
                                                                std::size_t maxBytes) const {
    const auto it = files_.find(name);
    // A file of exactly maxBytes is returned; a larger one reads as absent rather than cut short.
    if (it == files_.end() || it->second.size() > maxBytes) return std::nullopt;
    return it->second;
}

bool MemoryDataFolder::Write(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    if (failWrites_ || !IsPlainFileName(name)) return false;
    files_[std::string(name)] = bytes;
    return true;
}

bool MemoryDataFolder::AppendLine(std::string_view name, std::string_view line) {
    // Tested before the map is indexed below, since indexing would create an empty file even for a
    // refused line. An embedded newline would make one call read back as two lines.
    if (failWrites_ || !IsPlainFileName(name) || line.find('\n') != std::string_view::npos) {
        return false;
    }
    // Creates the file when it is absent, so the first append needs no earlier Write.
    std::vector<std::uint8_t>& file = files_[std::string(name)];
    file.insert(file.end(), line.begin(), line.end());
    file.push_back('\n');
    return true;
}

std::string MemoryDataFolder::Text(std::string_view name) const {
    const auto it = files_.find(name);
    if (it == files_.end()) return {};
    return std::string(it->second.begin(), it->second.end());
}

std::vector<std::string> MemoryDataFolder::Lines(std::string_view name) const {
    std::vector<std::string> lines;
    const std::string text = Text(name);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    // Keeps a last line that has no newline: "a\nb" and "a\nb\n" both give two lines, and an empty
    // file gives none.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> MemoryDataFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : files_) names.push_back(entry.first);
    return names;
}

void MemoryDataFolder::Remove(std::string_view name) {
    if (const auto it = files_.find(name); it != files_.end()) files_.erase(it);
}

}  // namespace platform
