#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/component.hpp"

namespace furrow {

// The state of every plot of farm blocks A to E, nine plots each, as the save keeps it:
// the plant's name ("Kosong" for none), the soil ("Flat", "Dry" or "Wet") and the days
// grown. The plots write their own entries and read them back after a load.
class FarmData : public engine::Component {
public:
    using Names = std::array<std::string, 9>;
    using Days = std::array<std::int32_t, 9>;

    Names plantNameA, plantNameB, plantNameC, plantNameD, plantNameE;
    Names dirtStatA, dirtStatB, dirtStatC, dirtStatD, dirtStatE;
    Days dayGrowA{}, dayGrowB{}, dayGrowC{}, dayGrowD{}, dayGrowE{};

    // Block 0..4 is A..E.
    Names& plantName(int block);
    Names& dirtStat(int block);
    Days& dayGrow(int block);
    const Names& plantName(int block) const;
    const Names& dirtStat(int block) const;
    const Days& dayGrow(int block) const;
};

}  // namespace furrow
