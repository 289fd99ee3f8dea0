#pragma once

namespace furrow {

// What a shop listing row sells. `Items` and `Tools` rows read their goods from the open
// shop's lists by slot; `Livestock` and `Upgrade` rows say what they sell by one flag.
enum class ItemType {
    Items = 0,
    Tools = 1,
    Livestock = 2,
    Upgrade = 3,
};

}  // namespace furrow
