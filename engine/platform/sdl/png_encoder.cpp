/*
 * Turns rows of 8-bit RGB pixels into a PNG held in a string. The rows are packed tight behind
 * their filter bytes, compressed by zlib in one go and stored as a single data chunk between the
 * header and the end chunk.
 */
#include "engine/platform/sdl/png_encoder.hpp"

#include <zlib.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
    // Shifting puts the highest byte first on any machine: 1280 becomes 00 00 05 00.
    const char bytes[] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                          static_cast<char>(value)};
    out.append(bytes, 4);
}

// A chunk: its length, its type, its data and the CRC of type and data.
void PutChunk(std::string& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), size);
    // Taken only after both appends, since a growing string may move its bytes; hence `typeAt` is
    // an index. The 4 added to the size is the type, which the CRC covers while leaving out the
    // length.
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(size + 4))));
}

// Each row goes in behind a filter byte of 0: no prediction, which costs pixel art little.
std::vector<std::uint8_t> FilteredRows(const std::uint8_t* rgb, int width, int height, int pitch) {
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> rows((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = rows.data() + (rowBytes + 1) * static_cast<std::size_t>(y);
        row[0] = 0;
        // `pitch` is the distance in bytes between row starts and may exceed `rowBytes`; padding
        // is left behind.
        std::memcpy(row + 1, rgb + static_cast<std::ptrdiff_t>(y) * pitch, rowBytes);
    }
    return rows;
}

}  // namespace

std::string EncodePng(const std::uint8_t* rgb, int width, int height, int pitch) {
    const std::vector<std::uint8_t> rows = FilteredRows(rgb, width, height, pitch);
    // An upper bound at first; compress2 then overwrites it with the real size, so the data chunk
    // uses `packedSize` and not `packed.size()`.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress the picture");

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter set, not interlaced
    PutChunk(out, "IHDR", reinterpret_cast<const std::uint8_t*>(header.data()), header.size());
    PutChunk(out, "IDAT", packed.data(), packedSize);
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace engine
