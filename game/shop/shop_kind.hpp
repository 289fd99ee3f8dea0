#pragma once

#include <string>
#include <vector>

#include "game/shop/shop_stock.hpp"
#include "game/shop/shop_type.hpp"

namespace furrow {

// What a kind of shop can list, as its rows' refresh shows them: a shop of the content
// file names its kind by `word` and may stock only what the kind lists.
struct ShopKind {
    ShopType type;
    const char* word;              // the kind's name in the content file
    bool items;                    // rows for the shop's item list
    bool seeds;                    // rows for the season's seeds
    std::vector<ShopGoods> goods;  // the fixed goods its rows offer
};

// Every kind of shop that a place can open.
const std::vector<ShopKind>& ShopKinds();
const ShopKind* FindShopKind(const std::string& word);

}  // namespace furrow
