#include "game/scene/progress_builder.hpp"

#include <stdexcept>

#include "engine/box_collider.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_pause.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/progress_keeper.hpp"
#include "game/scene/content.hpp"
#include "game/scene/sign_lettering.hpp"
#include "game/scene/hud_builder.hpp"
#include "game/ui/achievement_banner.hpp"
#include "game/ui/hud_layout.hpp"
#include "game/ui/order_board.hpp"
#include "game/ui/orders_panel.hpp"
#include "game/ui/place_table.hpp"
#include "game/ui/statistics_page.hpp"

namespace furrow {
namespace {

constexpr int kBoardLayer = 0;            // with the other props of a place
constexpr float kBoardNameHeight = 1.2f;  // the "ORDERS" plank over the board's roof

engine::Label& CaptionOf(engine::Button& button) {
    return *button.gameObject().transform.children.front()->GetComponent<engine::Label>();
}

// Body text on a page's parchment: wrapped, and smaller rather than spilling over.
engine::Label& Body(engine::Label& label) {
    label.wrap = true;
    label.shrinkToFit = true;
    return label;
}

}  // namespace

ProgressBuilder::ProgressBuilder(SceneKit& kit, GameManager& game, const Content& content)
    : kit_(kit), game_(game), content_(content) {}

void ProgressBuilder::Build(engine::GameObject& canvas, engine::Panel& infoPage) {
    ProgressKeeper& keeper = BuildKeeper();
    BuildBoard(BuildOrdersPage(canvas, keeper));
    BuildStatisticsPage(canvas, infoPage, keeper);
    BuildBanner(canvas, keeper);
}

// On the hub's object, after the hub: it starts once the save has been read.
ProgressKeeper& ProgressBuilder::BuildKeeper() {
    auto& keeper = game_.gameObject().AddComponent<ProgressKeeper>();
    keeper.orderValues = content_.orders;
    keeper.achievements = content_.achievements.list;
    return keeper;
}

ProgressBuilder::Page ProgressBuilder::BuildPage(const std::string& name, engine::GameObject& canvas, engine::Vec2 size,
                                                 const std::string& title) {
    auto& backdrop = kit_.Panel(name + " Backdrop", &canvas, kFullScreen, {0, 0, 0, 0.35f});
    backdrop.raycastTarget = true;
    backdrop.gameObject().AddComponent<engine::ScenePause>();
    auto& panel = kit_.Panel(name, &backdrop.gameObject(), {0, 0, size.x, size.y}, {1, 1, 1, 1}, "ui/panel");
    panel.anchor = {0.5f, 0.5f};  // in the middle of any screen
    panel.raycastTarget = true;
    kit_.Label(name + " Title", &panel.gameObject(), {0, 16, size.x, 44}, title, 30, engine::TextAlign::Center, kInk);
    const float side = HudLayout::kSlot;
    auto& close = kit_.Button(name + " Close", &panel.gameObject(), {-HudLayout::kPad, HudLayout::kPad, side, side}, "",
                              "icon/close");
    close.anchor = {1, 0};
    backdrop.gameObject().SetActive(false);
    return {&backdrop.gameObject(), &panel.gameObject(), &close};
}

// The panel's parchment lies inside its frame, an eighth of its size in from each side;
// the rows and texts keep to it.

// Three rows, one a request: what is asked for, what it pays, and the button to hand it over.
OrdersPanel& ProgressBuilder::BuildOrdersPage(engine::GameObject& canvas, ProgressKeeper& keeper) {
    const Page page = BuildPage("Orders", canvas, {700, 440}, "Orders");
    auto& panel = canvas.AddComponent<OrdersPanel>();
    panel.keeper = &keeper;
    panel.page = page.root;
    page.close->onClick.AddListener(panel.lifetime(), [&panel] { panel.Close(); });
    for (std::size_t i = 0; i < OrdersPanel::kRows; ++i) {
        const std::string name = "Order " + std::to_string(i + 1);
        OrdersPanel::Row& row = panel.rows[i];
        auto& root = kit_.Panel(name, page.panel, {92, 62 + 100 * static_cast<float>(i), 516, 96}, {0, 0, 0, 0});
        row.root = &root.gameObject();
        row.icon = &kit_.Icon(name + " Icon", row.root, {0, 20, 56, 56}, "");
        row.request = &kit_.Label(name + " Request", row.root, {64, 6, 320, 44}, "", 22, engine::TextAlign::Left, kInk);
        row.request->shrinkToFit = true;
        row.reward = &kit_.Label(name + " Reward", row.root, {64, 50, 320, 40}, "", 20, engine::TextAlign::Left, kInk);
        row.reward->shrinkToFit = true;
        row.give = &kit_.Button(name + " Give", row.root, {392, 16, 124, HudLayout::kSlot}, "Give");
        row.giveCaption = &CaptionOf(*row.give);
        row.give->onClick.AddListener(panel.lifetime(), [&panel, i] { panel.Give(i); });
    }
    return panel;
}

// The board stands in the place the content names, as the place table knows it.
void ProgressBuilder::BuildBoard(OrdersPanel& panel) {
    const Place* place = game_.places->Find(content_.orders.place);
    if (!place || !place->root)
        throw std::runtime_error("orders board: stands in " + Quote(content_.orders.place) +
                                 ", which the world lays out nowhere");
    auto& look = kit_.Sprite("Orders Board", place->root, content_.orders.position, "prop/orders_board", kBoardLayer);
    engine::GameObject& board = look.gameObject();
    board.AddComponent<engine::BoxCollider>().size = {2, 1.75f};
    board.AddComponent<OrderBoard>().panel = &panel;
    SignLettering(kit_).Board("Orders Board Name", board, {0, kBoardNameHeight}, "Orders", kBoardLayer + 1);
}

// The farm's record, the size of the tutorial's page so that it fits every screen: the
// figures beside the crops by kind, or the achievements in two columns, and the button
// that turns between them on the frame's top left.
void ProgressBuilder::BuildStatisticsPage(engine::GameObject& canvas, engine::Panel& infoPage, ProgressKeeper& keeper) {
    const Page page = BuildPage("Farm Record", canvas, {800, 440}, "Farm record");
    auto& record = canvas.AddComponent<StatisticsPage>();
    record.keeper = &keeper;
    record.page = page.root;
    record.figuresView = &kit_.Object("Farm Record Figures View", page.panel);
    record.statisticsText = &Body(kit_.Label("Farm Record Figures", record.figuresView, {104, 64, 272, 300}, "", 20,
                                             engine::TextAlign::Left, kInk));
    record.cropsText = &Body(kit_.Label("Farm Record Crops", record.figuresView, {392, 64, 280, 300}, "", 18,
                                        engine::TextAlign::Left, kInk));
    record.achievementsView = &kit_.Object("Farm Record Achievements View", page.panel);
    for (std::size_t i = 0; i < record.achievementColumns.size(); ++i)
        record.achievementColumns[i] =
            &Body(kit_.Label("Farm Record Achievements " + std::to_string(i + 1), record.achievementsView,
                             {104 + 288 * static_cast<float>(i), 64, 280, 300}, "", 18, engine::TextAlign::Left, kInk));
    const float side = HudLayout::kSlot;
    auto& other =
        kit_.Button("Farm Record Switch", page.panel, {HudLayout::kPad, HudLayout::kPad, 220, side}, "Achievements");
    record.switchCaption = &CaptionOf(other);
    record.switchCaption->shrinkToFit = true;
    other.onClick.AddListener(record.lifetime(), [&record] { record.Switch(); });
    page.close->onClick.AddListener(record.lifetime(), [&record] { record.Close(); });
    // In the room the information page keeps at its right end.
    auto& open =
        kit_.Button("Farm Record Open", &infoPage.gameObject(),
                    {-HudLayout::kPad - 8, 0, HudBuilder::kRecordRoom - 2 * HudLayout::kPad - 8, side}, "Record");
    open.anchor = {1, 0.5f};
    open.onClick.AddListener(record.lifetime(), [&record] { record.Open(); });
}

// In the middle under the top row and the clock (and the ad banner's strip between them).
void ProgressBuilder::BuildBanner(engine::GameObject& canvas, ProgressKeeper& keeper) {
    const float belowClock = HudLayout::kMargin + HudLayout::kClockHeight + HudLayout::kMargin;
    auto& banner = kit_.Button("Achievement Banner", &canvas, {0, belowClock, 400, HudLayout::kSlot}, "", "ui/banner");
    banner.anchor = {0.5f, 0};
    auto& shows = canvas.AddComponent<AchievementBanner>();
    shows.keeper = &keeper;
    shows.banner = &banner.gameObject();
    shows.text = &kit_.Label("Achievement Banner Text", &banner.gameObject(), {20, 0, 360, 64}, "", 24,
                             engine::TextAlign::Center, kPaper);
    shows.text->shrinkToFit = true;
    shows.shownSeconds = content_.achievements.bannerSeconds;
    banner.onClick.AddListener(shows.lifetime(), [&shows] { shows.Dismiss(); });
}

}  // namespace furrow
