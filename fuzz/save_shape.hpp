#pragma once

// The save-shaped record the fuzzer starts from (a seed) and whose layout it reads in
// one pass beside Document.
#include "nrbf/nrbf.hpp"

namespace fuzz {

inline nrbf::ClassInstance SaveShape() {
    using nrbf::ClassInstance;
    using nrbf::Member;
    ClassInstance save{"SaveData", "", {}};
    save.members = {Member::OfString("season", "Spring"),
                    Member::OfInt32("date", 3),
                    Member::OfString("day", "Wed"),
                    Member::OfFloat("dayNight", 0.25f),
                    Member::OfString("toolEquip", "Kosong"),
                    Member::OfBool("tutorial", false),
                    Member::OfBoolArray("cowPlaceFood", {true, false, true}),
                    Member::OfStringArray("bagItemSlot", {"Kosong", std::nullopt, std::nullopt, "Turnip", "Kosong"}),
                    Member::OfInt32Array("bagToolStock", {0, 5, -1, 2147483647, 0, 0}),
                    Member::OfString("weather", std::nullopt)};
    return save;
}

}  // namespace fuzz
