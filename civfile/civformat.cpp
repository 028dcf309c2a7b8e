/*
 * Converts between the bytes of a civilization file and its name and ids. Decoding works front to
 * back: each length check covers the bytes the next read needs, and content is built only after
 * the last check passes. Encoding refuses sizes that do not fit in the single byte the decoder
 * reads for each, so its output decodes to the same name and ids.
 */
#include "civfile/civformat.h"

namespace civ::civfile {

namespace {

constexpr std::size_t kFieldSize = 4;

// The caller must have checked that four bytes start at `at`. Each byte is widened to unsigned
// before its shift, so a top byte of 0x80 or more is not shifted into a sign bit; FF FF FF FF
// gives -1.
std::int32_t ReadInt32(std::span<const std::uint8_t> bytes, std::size_t at) {
    const std::uint32_t value = std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
                                std::uint32_t(bytes[at + 2]) << 16 |
                                std::uint32_t(bytes[at + 3]) << 24;
    return static_cast<std::int32_t>(value);
}

void AppendInt32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

ReadResult Failed(ReadError error) {
    return {std::nullopt, error};
}

} // namespace

ReadResult DecodeCivFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxFileSize) {
        return Failed(ReadError::TooLarge);
    }
    if (bytes.size() < kFieldSize) {
        return Failed(ReadError::NoNameLength);
    }
    const std::size_t nameLength = bytes[0];
    const std::size_t countAt = kFieldSize + nameLength;
    if (bytes.size() < countAt) {
        return Failed(ReadError::NameCut);
    }
    if (bytes.size() < countAt + kFieldSize) {
        return Failed(ReadError::NoCount);
    }
    const std::size_t count = bytes[countAt];
    const std::size_t idsAt = countAt + kFieldSize;
    // With a name of 5 bytes and 2 ids, the count is at 9, the ids start at 13 and 21 bytes are
    // needed.
    if (bytes.size() < idsAt + kFieldSize * count) {
        return Failed(ReadError::IdsCut);
    }

    CivFileContent content;
    content.name.assign(reinterpret_cast<const char*>(bytes.data()) + kFieldSize, nameLength);
    content.ids.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        content.ids.push_back(ReadInt32(bytes, idsAt + kFieldSize * i));
    }
    return {std::move(content), ReadError::None};
}

std::string DescribeReadError(ReadError error) {
    switch (error) {
    // Has no reason of its own, so it gets the general sentence after the switch.
    case ReadError::None:
        break;
    case ReadError::TooLarge:
        return "it is larger than any Civilization file can be (" + std::to_string(kMaxFileSize) +
               " bytes at most).";
    case ReadError::NoNameLength:
        return "it is too short to hold the length of a name.";
    case ReadError::NameCut:
        return "it ends within the name.";
    case ReadError::NoCount:
        return "it ends before the number of bonuses.";
    case ReadError::IdsCut:
        return "it ends within the list of bonuses.";
    }
    return "it cannot be read.";
}

std::optional<std::vector<std::uint8_t>> EncodeCivFile(std::string_view name,
                                                       std::span<const std::int32_t> ids) {
    // A name of 256 bytes would have a low length byte of 0 and be read back as empty.
    if (name.size() > kMaxNameBytes || ids.size() > kMaxIds) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    out.reserve(2 * kFieldSize + name.size() + kFieldSize * ids.size());
    AppendInt32(out, std::uint32_t(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    AppendInt32(out, std::uint32_t(ids.size()));
    for (std::int32_t id : ids) {
        AppendInt32(out, static_cast<std::uint32_t>(id));
    }
    return out;
}

} // namespace civ::civfile
