/*
 * Builds the shop panel's widgets once and then points every shop at them. BuildPurchaseArea finds
 * the list, makes the widgets and keeps them in the builder's pointers; BuildShop adds a
 * controller to a place, hands it those pointers through WirePanel, turns the stock's names into
 * catalogue records and lists the rows. Since WirePanel copies the pointers and BuildRow
 * dereferences the list, the purchase area has to come first. Clicks go from the widgets to the
 * HUD or to the row's own controller.
 */
#include "game/scene/shop_builder.hpp"

#include <stdexcept>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_list.hpp"
#include "game/items/catalogue.hpp"
#include "game/shop/shop_button_controller.hpp"
#include "game/shop/shop_content_controller.hpp"
#include "game/shop/shop_prices.hpp"
#include "game/shop/shop_stock.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

constexpr float kListScale = 0.72f;  // screen pixels per list unit: a row is about 83 px

// The shops name their goods by catalogue name; a name the catalogue lacks is a fault in
// the shop lists, caught when the scene is built rather than at the first purchase.
template <class Record>
Record& Named(Record* record, const std::string& shop, const std::string& name) {
    // A null record becomes an error naming both the shop and the missing goods; past this check
    // callers can take the address of the result without testing it.
    if (!record) throw std::runtime_error("shop \"" + shop + "\": no \"" + name + "\" in the catalogue");
    return *record;
}

// Milker and Brush have no case here, because BuildRow gives them the icon of their catalogue tool
// instead.
const char* GoodsSprite(ShopGoods goods) {
    switch (goods) {
        case ShopGoods::Cow:
            return "icon/cow_head";
        case ShopGoods::Chicken:
            return "icon/chicken_head";
        case ShopGoods::Foder:
            return "icon/fodder";
        case ShopGoods::Grass:
            return "icon/grass";
        case ShopGoods::HouseUpgrade:
            return "icon/house";
        case ShopGoods::BagUpgrade:
            return "icon/bag";
        case ShopGoods::FarmUpgrade:
            return "icon/farm_block";
        default:
            return "";
    }
}

}  // namespace

ShopBuilder::ShopBuilder(SceneKit& kit, UIController& hud, const Catalogue& catalogue)
    : kit_(kit), hud_(hud), catalogue_(catalogue) {}

// Right of the list: the picture and name of the selection, the quantity between minus
// and plus, the total, the house's lumber and stone, and Buy.
void ShopBuilder::BuildPurchaseArea() {
    engine::GameObject& panel = hud_.shopCanvas->gameObject();
    const auto& children = panel.transform.children;
    // The list is found by position, not by name, so the panel's first three children must keep
    // their order. The size test guards the index, and a third child without a ScrollList ends in
    // the same error as a missing one.
    list_ = children.size() > 2 ? children[2]->GetComponent<engine::ScrollList>() : nullptr;
    if (!list_) throw std::logic_error("the shop panel's third child must be its list");
    list_->unitScale = kListScale;
    // BuildRow gives every row the same rect origin, 0, 0, and leaves the placing of rows to the
    // list.
    list_->stackChildren = true;

    // This column is centred on x 635: the frame is 500 + 270 / 2, the icon 591 + 88 / 2, the
    // quantity 572 + 126 / 2 and Buy 545 + 180 / 2. Keep that sum when changing a width.
    kit_.Panel("Shop Selection Frame", &panel, {500, 64, 270, 120}, {1, 1, 1, 1}, "ui/slot");
    buyIcon_ = &kit_.Icon("Shop Selection Icon", &panel, {591, 72, 88, 104}, "");
    buyNameText_ =
        &kit_.Label("Shop Selection Name", &panel, {490, 188, 290, 34}, "-", 26, engine::TextAlign::Center, kInk);
    auto& minus = kit_.Button("Shop Minus", &panel, {504, 226, 64, 64}, "", "icon/minus");
    sumBuyText_ = &kit_.Label("Shop Quantity", &panel, {572, 236, 126, 44}, "0", 32, engine::TextAlign::Center, kInk);
    auto& plus = kit_.Button("Shop Plus", &panel, {702, 226, 64, 64}, "", "icon/plus");
    kit_.Icon("Shop Total Coin", &panel, {530, 300, 34, 34}, "icon/money");
    buyPriceText_ = &kit_.Label("Shop Total", &panel, {570, 298, 190, 38}, "0", 30, engine::TextAlign::Left, kInk);
    auto& buy = kit_.Button("Shop Buy", &panel, {545, 388, 180, 64}, "Buy");
    // The listeners copy this pointer, so they hold on to neither the builder nor this call's
    // locals, and they are registered under the HUD's lifetime.
    UIController* hud = &hud_;
    minus.onClick.AddListener(hud_.lifetime(), [hud] { hud->onButtonClick(false); });
    plus.onClick.AddListener(hud_.lifetime(), [hud] { hud->onButtonClick(true); });
    buy.onClick.AddListener(hud_.lifetime(), [hud] { hud->onBuyButtonClick(); });
    BuildRequirement(panel);
}

// What the house upgrade asks for: owned / needed lumber and stone.
void ShopBuilder::BuildRequirement(engine::GameObject& panel) {
    // The panel's own colour is fully transparent, so it serves as a group for the material
    // widgets. The group starts at alpha 0, and WirePanel hands it to each shop's controller.
    itemRequire_ = &kit_.Panel("Shop Materials", &panel, {490, 336, 290, 48}, {0, 0, 0, 0});
    itemRequire_->alpha = 0;
    engine::GameObject* group = &itemRequire_->gameObject();
    // The icon and label parameters are references to pointers, so each call fills the builder's
    // members directly. One block spans 144 pixels (104 + 40); the second starts at 146 and so
    // ends at 290, the panel's full width.
    auto material = [&](const std::string& name, float x, engine::Icon*& icon, engine::Label*& have,
                        engine::Label*& need) {
        icon = &kit_.Icon(name + " Icon", group, {x, 4, 40, 40}, "");
        have = &kit_.Label(name + " Have", group, {x + 44, 8, 44, 32}, "0", 22, engine::TextAlign::Right, kInk);
        kit_.Label(name + " Slash", group, {x + 90, 8, 12, 32}, "/", 22, engine::TextAlign::Center, kInk);
        need = &kit_.Label(name + " Need", group, {x + 104, 8, 40, 32}, "0", 22, engine::TextAlign::Left, kInk);
    };
    material("Shop Material 1", 0, item1Sprite_, item1HaveText_, item1SumRequireText_);
    material("Shop Material 2", 146, item2Sprite_, item2HaveText_, item2SumRequireText_);
}

void ShopBuilder::BuildShop(const ShopStock& stock, engine::GameObject& place) {
    auto& shop = place.AddComponent<ShopContentController>();
    shop.shopType = stock.shopType;
    shop.fullContentHeight = stock.ContentHeight();
    WirePanel(shop);
    // Both helpers keep the order of the stock's names and stop at the first one the catalogue
    // lacks. They collect pointers to the catalogue's own records, so the catalogue must outlive
    // the shops.
    auto items = [&](const std::vector<std::string>& names) {
        std::vector<Item*> list;
        for (const std::string& name : names) list.push_back(&Named(catalogue_.FindItem(name), stock.name, name));
        return list;
    };
    auto seeds = [&](const std::vector<std::string>& names) {
        std::vector<Tools*> list;
        for (const std::string& name : names) list.push_back(&Named(catalogue_.FindTool(name), stock.name, name));
        return list;
    };
    shop.itemList = items(stock.items);
    shop.springToolList = seeds(stock.springSeeds);
    shop.summerToolList = seeds(stock.summerSeeds);
    shop.fallToolList = seeds(stock.fallSeeds);
    // The spring seeds are the starting selection; the three season lists stay beside it on the
    // controller.
    shop.toolList = shop.springToolList;
    // Looked up for every shop, whether or not it sells them, so a catalogue without either tool
    // fails the first shop built.
    shop.milker = &Named(catalogue_.FindTool("Milker"), stock.name, "Milker");
    shop.brush = &Named(catalogue_.FindTool("Brush"), stock.name, "Brush");
    // Rows come last because BuildRow reads the milker and brush set just above.
    for (const ShopRow& row : stock.rows) BuildRow(stock, row, shop);
}

// Each shop receives the same widgets, so what one controller writes there replaces what another
// wrote. Before BuildPurchaseArea these pointers are all null.
void ShopBuilder::WirePanel(ShopContentController& shop) const {
    shop.contentRectTransform = list_;
    shop.sumBuyText = sumBuyText_;
    shop.buyPriceText = buyPriceText_;
    shop.buyNameText = buyNameText_;
    shop.buyIcon = buyIcon_;
    shop.itemRequire = itemRequire_;
    shop.item1Sprite = item1Sprite_;
    shop.item2Sprite = item2Sprite_;
    shop.item1HaveText = item1HaveText_;
    shop.item2HaveText = item2HaveText_;
    shop.item1SumRequireText = item1SumRequireText_;
    shop.item2SumRequireText = item2SumRequireText_;
}

void ShopBuilder::BuildRow(const ShopStock& stock, const ShopRow& authored, ShopContentController& shop) {
    const float height = ShopContentController::kRowHeight * kListScale;
    auto& button =
        kit_.Button(RowName(stock, authored), &list_->gameObject(), {0, 0, list_->rect.w, height}, "", "ui/button");
    engine::GameObject* b = &button.gameObject();
    const std::string& name = b->name;
    auto& row = b->AddComponent<ShopButtonController>();
    // This is the address of the HUD's member, not a copy of its value, so the row can see later
    // which shop is open; listedBy stays fixed on the shop that owns the row.
    row.openShop = &hud_.shopContentController;
    row.listedBy = &shop;
    // The icon is a square with 8 pixels above and below. In a row 83 high it is 67 wide, from x
    // 12 to 79, and the texts start at 91.
    row.icon = &kit_.Icon(name + " Icon", b, {12, 8, height - 16, height - 16}, GoodsSprite(authored.goods));
    row.nameText = &kit_.Label(name + " Name", b, {height + 8, 10, 300, 32}, "", 26, engine::TextAlign::Left, kInk);
    row.priceText = &kit_.Label(name + " Price", b, {height + 8, 44, 300, 28}, "", 22, engine::TextAlign::Left, kInk);
    row.button = &button;
    if (authored.itemType == ItemType::Tools) {
        // On the price's line, after the price, clear of the row frame's studs.
        const float x = height + 76;
        // Only seed rows get this label. In a row 83 high it starts at x 159, 68 pixels after the
        // price does, and it ends 40 pixels short of the row's right edge.
        row.detailsText =
            &kit_.Label(name + " Crop", b, {x, 46, list_->rect.w - x - 40, 26}, "", 18, engine::TextAlign::Left, kInk);
        row.detailsText->shrinkToFit = true;
    }
    ConfigureRow(authored, row);
    // These two take picture, name and price from the catalogue's tool, written once while the row
    // is built.
    if (authored.goods == ShopGoods::Milker || authored.goods == ShopGoods::Brush) {
        const Tools& tool = *(authored.goods == ShopGoods::Milker ? shop.milker : shop.brush);
        row.icon->sprite = tool.Icon;
        row.nameText->text = tool.name;
        row.priceText->text = PriceLabel(tool.price);
    }
    // Every row receives all seven pictures, whatever it sells itself.
    auto picture = [this](ShopGoods goods) { return &kit_.assets().GetSprite(GoodsSprite(goods)); };
    row.cowSprite = picture(ShopGoods::Cow);
    row.chickenSprite = picture(ShopGoods::Chicken);
    row.foderSprite = picture(ShopGoods::Foder);
    row.grassSprite = picture(ShopGoods::Grass);
    row.houseSprite = picture(ShopGoods::HouseUpgrade);
    row.bagSprite = picture(ShopGoods::BagUpgrade);
    row.farmSprite = picture(ShopGoods::FarmUpgrade);
    // A requirement is optional, but one that is named must exist in the catalogue or the build
    // stops here.
    if (!authored.require1.empty())
        row.itemRequire1 = &Named(catalogue_.FindItem(authored.require1), stock.name, authored.require1);
    if (!authored.require2.empty())
        row.itemRequire2 = &Named(catalogue_.FindItem(authored.require2), stock.name, authored.require2);
    // The capture refers to the row component itself, not to a local, and the listener is
    // registered under that component's lifetime.
    button.onClick.AddListener(row.lifetime(), [&row] { row.onButtonClick(); });
}

// Stable readable names for the driver and the tests: "General Store Seed 3", "Poultry Cow".
std::string ShopBuilder::RowName(const ShopStock& stock, const ShopRow& row) {
    // Slots count from 0 and names from 1, so slot 2 reads "Seed 3". BuildRow also uses the result
    // as the prefix of the row's icon and label names.
    if (row.goods != ShopGoods::Listed) return stock.name + " " + GoodsName(row.goods);
    const char* kind = row.itemType == ItemType::Tools ? " Seed " : " Item ";
    return stock.name + kind + std::to_string(row.slot + 1);
}

}  // namespace furrow
