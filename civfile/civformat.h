#pragma once

// The .civ file: the name's length, the name (Windows-1252 bytes), the number
// of bonus ids and the ids, every integer 32-bit little-endian, nothing
// between the fields. Pure functions over byte buffers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace civ::civfile {

// The game takes the name's length and the count from the low byte of their
// fields, so no civilization file holds more than this.
inline constexpr std::size_t kMaxNameBytes = 255;
inline constexpr std::size_t kMaxIds = 255;
inline constexpr std::size_t kMaxFileSize = 4 + kMaxNameBytes + 4 + 4 * kMaxIds;

struct CivFileContent {
    std::string name; // Windows-1252 bytes
    std::vector<std::int32_t> ids;

    bool operator==(const CivFileContent&) const = default;
};

enum class ReadError {
    None,
    TooLarge,
    NoNameLength, // shorter than the name length's field
    NameCut,      // ends within the name
    NoCount,      // ends within the count's field
    IdsCut,       // ends within the ids
};

// Either the whole content or the reason the bytes are not a civilization
// file; nothing in between.
struct ReadResult {
    std::optional<CivFileContent> content;
    ReadError error = ReadError::None; // why there is no content
};

// Reads the name's length and the count from the low byte of their fields,
// unsigned; the other three bytes of each are ignored. Bytes after the last
// id are ignored, as the game does, within the size cap.
ReadResult DecodeCivFile(std::span<const std::uint8_t> bytes);

// The reason in words, to follow "... is not a Civilization file: ".
std::string DescribeReadError(ReadError error);

// Empty when the name or the ids are too many for the readers to take back.
std::optional<std::vector<std::uint8_t>> EncodeCivFile(std::string_view name,
                                                       std::span<const std::int32_t> ids);

} // namespace civ::civfile
