#pragma once

#include <array>

#include "engine/component.hpp"
#include "engine/screen_layout.hpp"
#include "engine/vec2.hpp"

namespace engine {
class Panel;
class UIElement;
}  // namespace engine

namespace furrow {

class BagData;

// Lays the HUD's parts that depend on the room out, whenever the screen or the bag's size
// changes: the bag along the bottom in one row, or, where its slots do not fit beside the
// tabs, with the item slots in a second row above the tools; the notice strip and the
// storage panel above the bag (the notice under an open shop); the banner in the gap of
// the top row, where it fits, and the shop under it. The
// rest of the HUD is anchored to the screen's edges and needs no arranging.
class HudLayout : public engine::Component {
public:
    // UI units of the HUD's rhythm: a tap target, the step between two slots, the margins.
    static constexpr float kSlot = engine::ScreenLayout::kFingerUnits;
    static constexpr float kHand = 72;  // the hand slot, a little larger than the others
    static constexpr float kPitch = kSlot + 4;
    static constexpr float kMargin = 12;             // from the screen's edges and between parts
    static constexpr float kPad = 8;                 // inside the bag page
    static constexpr float kRow = kHand + 2 * kPad;  // one row of the bag page
    // The top-right corner the web page keeps for its own menu button, in UI units: on
    // every screen at least the page's corner in CSS pixels.
    static constexpr float kPageCorner =
        engine::ScreenLayout::kPageCornerCss * engine::ScreenLayout::kFingerUnits / engine::ScreenLayout::kFingerCss;
    static constexpr float kTopRow = kMargin + kSlot;               // the bottom of the top row's buttons
    static constexpr float kTabsWidth = 96;                         // the column of the Bag and Info tabs, bottom left
    static constexpr float kBagX = kMargin + kTabsWidth + kMargin;  // the bag and information pages, right of the tabs
    static constexpr float kClockWidth = 300;                       // the clock panel in the top-left corner
    static constexpr float kClockHeight = 108;
    static constexpr float kTopLeftEnd =
        kMargin + kClockWidth + 2 * (kMargin + kSlot) + kMargin;  // right of the clock, Help and Pause
    static constexpr float kTopRightStart = 388;  // left of the ad offer, the money and the corner, from the right

    engine::Panel* bagPage = nullptr;
    engine::Panel* infoPage = nullptr;
    engine::UIElement* handSlot = nullptr;
    std::array<engine::UIElement*, 6> toolSlots{};
    std::array<engine::Panel*, 3> itemGroups{};  // three item slots each
    engine::Panel* messagePanel = nullptr;
    engine::Panel* storagePanel = nullptr;
    // Against the top, under the banner while it shows; while it is open the notice goes
    // under it, over the bag it covers.
    engine::Panel* shopPanel = nullptr;
    engine::Panel* banner = nullptr;  // set by the ads' builder
    const BagData* bag = nullptr;

    // Arranges at once when the room or the bag's level has changed since the last time.
    void Update() override;
    // The room in UI units; the bag shows `itemSlots` item slots (3, 6 or 9); `shopOpen`
    // while a shop covers the screen.
    void Arrange(engine::Vec2 room, int itemSlots, bool shopOpen);
    // Whether a bag of `itemSlots` item slots takes two rows in `room`.
    static bool BagWraps(engine::Vec2 room, int itemSlots);

private:
    void ArrangeBag(engine::Vec2 room, int itemSlots);
    void ArrangeAboveBag(engine::Vec2 room, bool shopOpen);
    void ArrangeBanner(engine::Vec2 room, bool shopOpen);
    bool BannerShows() const;

    engine::Vec2 arrangedRoom_;
    int arrangedSlots_ = -1;
    bool arrangedForShop_ = false;
    bool arrangedForBanner_ = false;
};

}  // namespace furrow
