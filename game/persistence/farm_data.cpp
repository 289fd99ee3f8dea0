/*
 * Lets callers pick a farm block by number although each block has its own named arrays. The three
 * accessors pass their five member pointers to one helper, which chooses among them. The arrays
 * come back by reference, so writing through a non-const result changes the FarmData itself.
 */
#include "game/persistence/farm_data.hpp"

#include <stdexcept>

namespace furrow {
namespace {

// All five pointers share the one type Field, so names and days cannot be mixed in a call.
template <class Field, class Self>
auto& Block(Self& self, int block, Field a, Field b, Field c, Field d, Field e) {
    switch (block) {
        case 0:
            return self.*a;
        case 1:
            return self.*b;
        case 2:
            return self.*c;
        case 3:
            return self.*d;
        case 4:
            return self.*e;
        default:
            // Block 5 or -1 ends here instead of reaching a neighbouring array.
            throw std::out_of_range("farm block " + std::to_string(block) + " is not one of A to E");
    }
}

}  // namespace

FarmData::Names& FarmData::plantName(int block) {
    return Block(*this, block, &FarmData::plantNameA, &FarmData::plantNameB, &FarmData::plantNameC,
                 &FarmData::plantNameD, &FarmData::plantNameE);
}
FarmData::Names& FarmData::dirtStat(int block) {
    return Block(*this, block, &FarmData::dirtStatA, &FarmData::dirtStatB, &FarmData::dirtStatC, &FarmData::dirtStatD,
                 &FarmData::dirtStatE);
}
FarmData::Days& FarmData::dayGrow(int block) {
    return Block(*this, block, &FarmData::dayGrowA, &FarmData::dayGrowB, &FarmData::dayGrowC, &FarmData::dayGrowD,
                 &FarmData::dayGrowE);
}
// The cast only reuses the lookup above, which writes nothing; the return type makes the result
// const again.
const FarmData::Names& FarmData::plantName(int block) const { return const_cast<FarmData&>(*this).plantName(block); }
const FarmData::Names& FarmData::dirtStat(int block) const { return const_cast<FarmData&>(*this).dirtStat(block); }
const FarmData::Days& FarmData::dayGrow(int block) const { return const_cast<FarmData&>(*this).dayGrow(block); }

}  // namespace furrow
