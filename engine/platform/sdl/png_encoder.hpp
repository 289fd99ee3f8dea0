#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The bytes of a PNG file of an 8-bit RGB picture, `pitch` bytes from one row to the
// next. Compressed at zlib's quickest level: a screenshot of pixel art shrinks nearly as
// well at it as at the slowest, in a fraction of the time.
std::string EncodePng(const std::uint8_t* rgb, int width, int height, int pitch);

}  // namespace engine
