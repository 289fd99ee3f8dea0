#pragma once

#include <cstdint>

namespace furrow {

// A run of cave floors on which a rock may hold one of the first `items` mining items,
// each as likely as holding nothing. Floors that no band covers roll nothing new.
struct CaveDepthBand {
    std::int32_t firstFloor = 1;
    std::int32_t lastFloor = 1;
    std::int32_t items = 1;
};

}  // namespace furrow
