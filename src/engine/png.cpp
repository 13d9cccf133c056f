/*
 * Converts textures to PNG bytes and back through stb, and saves them to disk. DecodePng passes
 * its input through three checks, from the cheapest to the header parse, and stb decodes pixels
 * only once all three agree. SavePng encodes the whole picture in memory before it touches the
 * disk, then writes, syncs and renames a temporary file. Pixels are four bytes each with no
 * padding between rows, which every size and stride here relies on.
 */
#include "engine/png.h"

#include <fcntl.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>

namespace engine {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::size_t RowBytes(int width) {
    return static_cast<std::size_t>(width) * 4;
}

// Swaps row order between bottom-up (textures) and top-down (files).
void CopyFlipped(const std::uint8_t* from, std::uint8_t* to, int width, int height) {
    // Both buffers must hold height whole rows and must not overlap, since memcpy moves them. With
    // height 3, row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    const std::size_t row = RowBytes(width);
    for (int y = 0; y < height; ++y)
        std::memcpy(to + row * static_cast<std::size_t>(height - 1 - y),
                    from + row * static_cast<std::size_t>(y), row);
}

// Callback for stb's writer; context is the vector in EncodePng. Appending keeps the output right
// however many pieces stb delivers.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// The length is tested first so that memcmp stays inside short input. The upper limit is there
// because stb takes lengths as int, and the later casts depend on it.
bool LooksLikePng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof(kSignature) &&
           std::memcmp(bytes.data(), kSignature, sizeof(kSignature)) == 0 &&
           bytes.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

// Entry n is what eight shift steps, low bit first, make of byte n. For n = 128, seven plain
// shifts leave 1 and the eighth gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint32_t, 256> kTable = MakeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    // Consumes a byte per step: the low byte of the running value picks the table entry. Empty
    // input returns 0, as the two inversions cancel.
    for (std::uint8_t b : bytes) c = kTable[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t ReadBigEndian(const std::uint8_t* p) {
    // Widening to unsigned before the shift keeps a top byte of 0x80 or more out of a signed int's
    // sign bit. Bytes 0, 0, 1, 2 read as 258.
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The decoder skips checksums and stops at the end marker without reading its checksum, so a
// cut or corrupted file could pass as a picture: every chunk up to a whole IEND must be
// complete and match its CRC.
bool HasWholeChunks(std::span<const std::uint8_t> bytes) {
    // Starting past the signature needs LooksLikePng to have passed; on shorter input the unsigned
    // subtraction below would wrap.
    std::size_t at = sizeof(kSignature);
    // Twelve bytes is the smallest chunk: length, type and CRC of four bytes each, with no data.
    while (bytes.size() - at >= 12) {
        const std::size_t length = ReadBigEndian(&bytes[at]);
        // Comparing with what is left, rather than adding to the position, keeps a huge declared
        // length from overflowing. It also keeps the position within the input for the next round.
        if (length > bytes.size() - at - 12) return false;
        // The CRC covers the type and the data but not the length field.
        const auto typeAndData = bytes.subspan(at + 4, 4 + length);
        if (Crc32(typeAndData) != ReadBigEndian(&bytes[at + 8 + length])) return false;
        if (std::memcmp(typeAndData.data(), "IEND", 4) == 0) return true;
        // A 13-byte first chunk moves the position from 8 to 33.
        at += 12 + length;
    }
    return false;
}

// Reads the header alone, so an absurd declared size is refused before any allocation.
bool HasSaneSize(std::span<const std::uint8_t> bytes) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                               &channels))
        return false;
    // Both the sides and the area are limited: 8192 x 2048 just passes, while 8192 x 2049 has too
    // many pixels.
    return width > 0 && height > 0 && width <= kMaxPngSide && height <= kMaxPngSide &&
           std::int64_t{width} * height <= kMaxPngPixels;
}

// Reads errno, so call it before anything else that may change it.
std::string ErrnoText(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A single write may take only part of the data, so the loop resumes after the bytes
        // accepted. A signal interruption is retried; a result of zero counts as failure, so the
        // loop cannot spin.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteFileAtomically(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path,
                         std::string* error) {
    std::filesystem::path temp = path;
    // Staying in the same folder keeps the rename within one filesystem. Process 42 saving a.png
    // writes a.png.tmp-42, apart from other processes' files.
    temp += ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = ErrnoText("cannot create", temp);
        return false;
    }
    // Syncing before the rename keeps a crash from leaving the final name on data that never
    // reached the disk.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) *error = ErrnoText("cannot write", temp);
    ::close(fd);
    // Success leaves here; a failed write or rename falls through to the unlink, so the temporary
    // file does not linger.
    if (written && ::rename(temp.c_str(), path.c_str()) == 0) return true;
    if (written) *error = ErrnoText("cannot rename to", path);
    ::unlink(temp.c_str());
    return false;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Texture& texture) {
    const int w = texture.width(), h = texture.height();
    // The buffer must match the dimensions exactly, because stb reads height rows of stride bytes
    // without knowing the buffer's size.
    if (w <= 0 || h <= 0 || texture.pixels().size() != RowBytes(w) * static_cast<std::size_t>(h))
        return {};
    // The encoder reads the rows bottom first itself, sparing a flipped copy of the picture. The
    // flag is the writer's only global and nothing here ever wants it off.
    static std::once_flag flipped;
    std::call_once(flipped, [] { stbi_flip_vertically_on_write(1); });
    std::vector<std::uint8_t> out;
    const int stride = static_cast<int>(RowBytes(w));
    if (!stbi_write_png_to_func(AppendBytes, &out, w, h, 4, texture.pixels().data(), stride))
        return {};
    return out;
}

std::optional<Texture> DecodePng(std::span<const std::uint8_t> bytes) {
    // The order matters: the first check bounds the length for the other two, and short-circuiting
    // stops at the first refusal.
    if (!LooksLikePng(bytes) || !HasWholeChunks(bytes) || !HasSaneSize(bytes)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb expand grey, palette or RGB files to RGBA, so the copy below can count
    // on four bytes a pixel.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels, 4);
    if (!data) return std::nullopt;
    Texture texture;
    texture.Resize(width, height);
    CopyFlipped(data, texture.pixels().data(), width, height);
    stbi_image_free(data);
    return texture;
}

bool SavePng(const Texture& texture, const std::filesystem::path& path, std::string* error) {
    // The rename would put a picture in place of a device, a pipe or a folder's name.
    std::error_code ec;
    // A path that does not exist yet passes this test and is created by the rename.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        *error = "cannot write " + path.string() + ": it exists and is not a plain file";
        return false;
    }
    // Encoding comes first, so a picture that cannot be encoded leaves an existing file untouched.
    const std::vector<std::uint8_t> bytes = EncodePng(texture);
    if (bytes.empty()) {
        *error = "cannot encode an empty picture as " + path.string();
        return false;
    }
    return WriteFileAtomically(bytes, path, error);
}

}  // namespace engine
