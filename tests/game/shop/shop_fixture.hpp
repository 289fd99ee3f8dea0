/*
 * Builds a scene with three working shops on the null platform and gives tests the steps to open a
 * shop, find its rows and read what a purchase recorded. The constructor registers Build as the
 * scene's builder, and each load runs it again, so the public pointers are set anew for every
 * scene. The stock lists, the records and the pointer to the open shop belong to the fixture and
 * outlast the scenes that refer to them. A test calls Reset for a fresh scene, then Open, and only
 * then taps rows, because rows find the open panel through the shared pointer.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/null_rig.hpp"
#include "tests/support/test_clip.hpp"
#include "engine/animator.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/engine.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_list.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/shelf_data.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/storage_save_data.hpp"
#include "game/shop/shop_button_controller.hpp"
#include "game/shop/shop_content_controller.hpp"
#include "game/shop/shop_stock.hpp"

namespace furrow::test {

// The game hub with a bag, tool box, shelf and livestock, and the three shops built from
// their stock lists: each a purchase panel with its own list and rows. Every row of every
// shop hears every opening, as in the game scene.
// Its members are public so that the tables' lambdas can reach them.
class ShopFixture : public ::testing::Test, protected furrow_test::NullRig {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kRow = ShopContentController::kRowHeight;

    // The stock is fixed for the fixture's life, while panel and rows point into the current
    // scene. The entry rows[i] is the object built from stock.rows[i], and Row relies on that
    // pairing.
    struct Shop {
        ShopStock stock;
        ShopContentController* panel = nullptr;
        std::vector<ShopButtonController*> rows;
    };

    // The lambda reads hud when it is called, so it follows the animator of whichever scene is
    // current. The base is constructed before the members, so hud has no value yet at that point.
    // The shops' stocks are ready by the time the body loads the scene, since member initializers
    // run first.
    ShopFixture() : NullRig("shop", 3, [this] { return hud; }) {
        Record();
        engine_.scenes.Register("MainGame", [this](engine::Scene& scene) { Build(scene); });
        engine_.scenes.LoadScene("MainGame");
        Frame();
        Drain();
    }
    // Ends the scenes before the members are destroyed: components hold plain pointers to the
    // records, the cow sprite and the open shop pointer, all of which live in this fixture.
    ~ShopFixture() override { engine_.scenes.UnloadAll(); }

    void Frame() { engine_.RunFrame(kFrame); }

    // Builds the scene afresh; the old records stay alive until the old scene is gone.
    void Reset() {
        // BuildShop appends to these lists, so rows of the old scene left here would come first
        // and break the match with the stock's order.
        for (Shop* shop : {&general, &poultry, &carpenter}) shop->rows.clear();
        // The panel belongs to the scene about to go, so no shop counts as open until the next
        // Open.
        openShop_ = nullptr;
        engine_.scenes.LoadScene("MainGame");
        Frame();  // the old scene ends and the new one is built
        Frame();  // its start steps
        Drain();
    }

    // What the shop's place and the HUD do on a tap: close any shop, point the HUD at
    // this shop's panel, set the full list height and fire OnShowShop.
    void Open(Shop& shop) {
        Frame();  // the panel follows the season on its frame tick
        // Listeners are dropped from all three panels, including the one being opened, so that
        // rows from an earlier opening do not stay subscribed.
        for (Shop* s : {&general, &poultry, &carpenter}) s->panel->onShopButtonUpdate.RemoveAllListeners();
        // Must be set before OnShowShop fires: the rows of every shop hear that event and can tell
        // by this pointer which panel is open.
        openShop_ = shop.panel;
        // Starts from the height of the whole list, as a row hidden by an earlier purchase may
        // have lowered it.
        shop.panel->contentRectTransform->contentHeight = shop.stock.ContentHeight();
        game->OnShowShop.Invoke(true);
        // Leaves the records empty, so that a test sees only what follows the opening.
        Drain();
    }
    ShopButtonController& Row(Shop& shop, ShopGoods goods) {
        // Walks the built rows and the stock's rows side by side. When none matches, it records a
        // failure and returns the first row, so the test can go on; the shop must therefore have
        // at least one row, which is so only after a build.
        for (std::size_t i = 0; i < shop.rows.size(); ++i)
            if (shop.stock.rows[i].goods == goods) return *shop.rows[i];
        ADD_FAILURE() << "no row";
        return *shop.rows.front();
    }
    static bool Shown(const ShopButtonController& row) { return row.gameObject().activeSelf(); }
    static float Height(const Shop& shop) { return shop.panel->contentRectTransform->contentHeight; }

    // Looks in the catalogue of the current scene, so the result is the record that the current
    // panels use. A reference taken before Reset is a different record of the same name.
    Item& ItemNamed(const std::string& name) { return *Find(catalogue->items, name); }
    Tools& ToolNamed(const std::string& name) { return *Find(catalogue->tools, name); }

    void Drain() { output_.Drain(); }
    std::vector<std::string> Played() { return output_.Sounds(); }
    std::vector<std::string> Triggers() { return output_.Triggers(); }
    // Every log line since the last Drain, however often it is asked.
    std::vector<std::string> Logged() { return output_.LogSinceDrain(); }

    GameManager* game = nullptr;
    BagData* bag = nullptr;
    ToolBoxData* toolBox = nullptr;
    ShelfData* shelf = nullptr;
    LivestockData* livestock = nullptr;
    StorageSaveData* mirrors = nullptr;
    ItemToolDataBase* catalogue = nullptr;
    engine::Animator* hud = nullptr;
    // The three seed lists are spring, summer and fall, in that order. Only one season's six seeds
    // take rows at a time: 5 items + 6 seeds + 1 bag upgrade = 12 rows, although 18 seeds are
    // stocked.
    Shop general{
        Stock("General Store", ShopType::GeneralStore, {"Egg", "Milk", "Mushroom", "Chestnut", "Wild Berry"},
              {ShopGoods::BagUpgrade},
              {{"Turnip Seeds", "Potato Seeds", "Radish Seeds", "Cauliflower Seeds", "Strawberry Seeds", "Pea Seeds"},
               {"Tomato Seeds", "Corn Seeds", "Melon Seeds", "Onion Seeds", "Chili Seeds", "Blueberry Seeds"},
               {"Pumpkin Seeds", "Carrot Seeds", "Sweet Potato Seeds", "Cabbage Seeds", "Eggplant Seeds",
                "Grape Seeds"}}),
        nullptr,
        {}};
    // No items and no seeds, so its six goods are its six rows.
    Shop poultry{Stock("Poultry", ShopType::Livestocks, {},
                       {ShopGoods::Cow, ShopGoods::Chicken, ShopGoods::Foder, ShopGoods::Grass, ShopGoods::Milker,
                        ShopGoods::Brush}),
                 nullptr,
                 {}};
    // Two items and two upgrades make four rows. Lumber and stone are also the materials the house
    // upgrade takes.
    Shop carpenter{
        Stock("Carpenter", ShopType::Carpenter, {"Lumber", "Stone"}, {ShopGoods::HouseUpgrade, ShopGoods::FarmUpgrade}),
        nullptr,
        {}};

private:
    // A shop as the content file would stock it: the house asks for 50 lumber and 30 stone.
    static ShopStock Stock(const std::string& name, ShopType type, std::vector<std::string> items,
                           std::vector<ShopGoods> goods, std::vector<std::vector<std::string>> seeds = {{}, {}, {}}) {
        // Static, as it runs in the member initializers above and needs nothing from the fixture.
        // The seeds argument must hold three lists, since all three are read by index; a shop
        // without seeds gets three empty ones.
        ShopStock stock;
        stock.name = name;
        stock.location = "Town";
        stock.shopType = type;
        stock.items = std::move(items);
        stock.springSeeds = seeds[0];
        stock.summerSeeds = seeds[1];
        stock.fallSeeds = seeds[2];
        stock.goods = std::move(goods);
        stock.houseLumber = 50;
        stock.houseStone = 30;
        // Comes last because the rows are listed from the fields set above.
        stock.ListRows();
        return stock;
    }

    template <class R>
    static R* Find(const std::vector<R*>& list, const std::string& name) {
        // Returns the first record of that name. A missing name records a failure and yields the
        // first record, which needs a list that is not empty.
        for (R* r : list)
            if (r->name == name) return r;
        ADD_FAILURE() << "no record " << name;
        return list.front();
    }

    template <class W>
    W& Widget(engine::Scene& scene, const std::string& name, engine::GameObject* parent) {
        // Each widget gets a game object of its own, so a test or the panel can hide one without
        // the others.
        return scene.CreateObject(name, parent).AddComponent<W>();
    }

    // Records with the content's names and prices that the tests rely on.
    void FillCatalogue() {
        // Every item named in a stock list must be here, or the lookup in BuildShop fails.
        const std::pair<const char*, int> items[] = {{"Egg", 60},      {"Milk", 150},      {"Mushroom", 60},
                                                     {"Chestnut", 50}, {"Wild Berry", 45}, {"Lumber", 10},
                                                     {"Stone", 10}};
        for (const auto& [name, price] : items) {
            // The record lives in the fixture's deque and the catalogue keeps only its address.
            Item& item = items_.emplace_back();
            item.name = name;
            item.price = price;
            catalogue->items.push_back(&item);
        }
        auto addTool = [&](const std::string& name, int price, bool durable) {
            Tools& tool = tools_.emplace_back();
            tool.name = name;
            tool.price = price;
            tool.tools = durable;
            catalogue->tools.push_back(&tool);
        };
        addTool("Milker", 1000, true);
        addTool("Brush", 500, true);
        addTool("Hoe", 500, true);
        const ShopStock& store = general.stock;
        // Seeds are priced by their place in the season's list: 20 + 10 * 0 = 20 for Turnip Seeds,
        // 30 for Potato Seeds and 70 for the sixth, Pea Seeds.
        for (const auto* list : {&store.springSeeds, &store.summerSeeds, &store.fallSeeds})
            for (std::size_t i = 0; i < list->size(); ++i) addTool((*list)[i], 20 + 10 * static_cast<int>(i), false);
    }

    template <class R>
    std::vector<R*> Records(const std::vector<std::string>& names) {
        std::vector<R*> list;
        // Keeps the order of the names, so the panel's lists line up with the stock's.
        for (const std::string& name : names) {
            if constexpr (std::is_same_v<R, Item>) list.push_back(&ItemNamed(name));
            else list.push_back(&ToolNamed(name));
        }
        return list;
    }

    void BuildShop(engine::Scene& scene, Shop& shop) {
        engine::GameObject& place = scene.CreateObject(shop.stock.name);
        ShopContentController& panel = place.AddComponent<ShopContentController>();
        shop.panel = &panel;
        panel.shopType = shop.stock.shopType;
        panel.contentRectTransform = &Widget<engine::ScrollList>(scene, "List", &place);
        panel.sumBuyText = &Widget<engine::Label>(scene, "Sum", &place);
        panel.buyPriceText = &Widget<engine::Label>(scene, "Price", &place);
        panel.buyNameText = &Widget<engine::Label>(scene, "Name", &place);
        panel.buyIcon = &Widget<engine::Icon>(scene, "Icon", &place);
        panel.itemRequire = &Widget<engine::Panel>(scene, "Require", &place);
        panel.item1Sprite = &Widget<engine::Icon>(scene, "Item1", &panel.itemRequire->gameObject());
        panel.item2Sprite = &Widget<engine::Icon>(scene, "Item2", &place);
        panel.item1HaveText = &Widget<engine::Label>(scene, "Have1", &place);
        panel.item2HaveText = &Widget<engine::Label>(scene, "Have2", &place);
        panel.item1SumRequireText = &Widget<engine::Label>(scene, "Need1", &place);
        panel.item2SumRequireText = &Widget<engine::Label>(scene, "Need2", &place);
        panel.itemList = Records<Item>(shop.stock.items);
        panel.springToolList = Records<Tools>(shop.stock.springSeeds);
        panel.summerToolList = Records<Tools>(shop.stock.summerSeeds);
        panel.fallToolList = Records<Tools>(shop.stock.fallSeeds);
        panel.milker = &ToolNamed("Milker");
        panel.brush = &ToolNamed("Brush");
        // One object for each stock row, in the stock's order, placed under the list.
        for (const ShopRow& authored : shop.stock.rows) {
            engine::GameObject& object = scene.CreateObject("Row", &panel.contentRectTransform->gameObject());
            ShopButtonController& row = object.AddComponent<ShopButtonController>();
            // The row gets the address of the fixture's pointer and not its value, so one
            // assignment in Open switches every row of every shop at once.
            row.openShop = &openShop_;
            row.icon = &Widget<engine::Icon>(scene, "RowIcon", &object);
            row.nameText = &Widget<engine::Label>(scene, "RowName", &object);
            row.priceText = &Widget<engine::Label>(scene, "RowPrice", &object);
            row.cowSprite = &cowSprite_;
            ConfigureRow(authored, row);
            // Only rows that name a material get one; for the others the field is left alone.
            if (!authored.require1.empty()) row.itemRequire1 = &ItemNamed(authored.require1);
            if (!authored.require2.empty()) row.itemRequire2 = &ItemNamed(authored.require2);
            shop.rows.push_back(&row);
        }
    }

    void Build(engine::Scene& scene) {
        // The catalogue comes first because BuildShop looks up its records by name.
        catalogue = &scene.CreateObject("Catalogue").AddComponent<ItemToolDataBase>();
        FillCatalogue();
        engine::GameObject& hub = scene.CreateObject("GameManager");
        game = &hub.AddComponent<GameManager>();
        game->SE = &hub.AddComponent<engine::SoundPlayer>();
        game->buySound = furrow_test::TestClip("buy");
        game->alertSound = furrow_test::TestClip("alert");
        // The starting point of the farm upgrades: the first one on offer goes from 2 to 3.
        game->totalFarm = 2;
        livestock = &hub.AddComponent<LivestockData>();
        game->livestockData = livestock;
        bag = &hub.AddComponent<BagData>();
        game->bagData = bag;
        hud = &scene.CreateObject("HUD").AddComponent<engine::Animator>();
        game->uIAnimator = hud;
        engine::GameObject& storage = scene.CreateObject("Storage");
        mirrors = &storage.AddComponent<StorageSaveData>();
        // These lists must have their full size before any purchase, since slots are written by
        // index. Kosong is the name that marks an empty slot.
        mirrors->toolsBoxName.assign(15, "Kosong");
        mirrors->toolsBoxSum.assign(15, 0);
        mirrors->shelfName.assign(15, "Kosong");
        mirrors->shelfSum.assign(15, 0);
        mirrors->bagToolsName.assign(6, "Kosong");
        mirrors->bagToolsSum.assign(6, 0);
        mirrors->bagItemName.assign(9, "Kosong");
        game->storageData = mirrors;
        toolBox = &storage.AddComponent<ToolBoxData>();
        shelf = &storage.AddComponent<ShelfData>();
        game->toolBoxData = toolBox;
        game->shelfData = shelf;
        // Runs last, when the catalogue is filled and the hub and storage are in place.
        for (Shop* shop : {&general, &poultry, &carpenter}) BuildShop(scene, *shop);
    }

    // Deques, because adding at the end leaves the addresses of earlier elements valid. They are
    // not emptied on a rebuild, so each scene adds its own set of records behind the older ones.
    std::deque<Item> items_;
    std::deque<Tools> tools_;
    engine::Sprite cowSprite_{};
    // The one panel that counts as open, or null; the rows of all shops read it through its
    // address.
    ShopContentController* openShop_ = nullptr;
};

}  // namespace furrow::test
