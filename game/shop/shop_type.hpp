#pragma once

namespace furrow {

// Which shop a purchase panel belongs to; the listing rows decide what they offer by it.
enum class ShopType {
    GeneralStore = 0,
    Livestocks = 1,
    Blacksmith = 2,  // no place opens it, so it lists nothing
    Carpenter = 3,
};

}  // namespace furrow
