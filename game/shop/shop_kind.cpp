/*
 * Keeps one fixed table of shop kinds and looks a kind up in it by exact, case-sensitive word; a
 * word that matches no row gives null.
 */
#include "game/shop/shop_kind.hpp"

#include <algorithm>

namespace furrow {

const std::vector<ShopKind>& ShopKinds() {
    // Built on the first call and const from then on, so the pointers FindShopKind hands out stay
    // valid.
    static const std::vector<ShopKind> kinds{
        {ShopType::GeneralStore, "GeneralStore", true, true, {ShopGoods::BagUpgrade}},
        {ShopType::Livestocks,
         "Livestocks",
         false,
         false,
         {ShopGoods::Cow, ShopGoods::Chicken, ShopGoods::Foder, ShopGoods::Grass, ShopGoods::Milker, ShopGoods::Brush}},
        {ShopType::Carpenter, "Carpenter", true, false, {ShopGoods::HouseUpgrade, ShopGoods::FarmUpgrade}},
    };
    return kinds;
}

const ShopKind* FindShopKind(const std::string& word) {
    const auto& kinds = ShopKinds();
    auto found = std::find_if(kinds.begin(), kinds.end(), [&](const ShopKind& kind) { return kind.word == word; });
    return found == kinds.end() ? nullptr : &*found;
}

}  // namespace furrow
