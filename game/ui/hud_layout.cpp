#include "game/ui/hud_layout.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui/panel.hpp"
#include "game/items/bag_data.hpp"

namespace furrow {
namespace {

constexpr float kToolsX = HudLayout::kPad + HudLayout::kHand + HudLayout::kPad;
constexpr float kItemsX = kToolsX + 6 * HudLayout::kPitch + 4;  // a little apart from the tools
constexpr float kSlotY = (HudLayout::kRow - HudLayout::kSlot) / 2;

float OneRowWidth(int itemSlots) {
    return kItemsX + static_cast<float>(itemSlots) * HudLayout::kPitch - 4 + HudLayout::kPad;
}

float TwoRowWidth(int itemSlots) {
    return std::max(kItemsX, kToolsX + static_cast<float>(itemSlots) * HudLayout::kPitch - 4 + HudLayout::kPad);
}

}  // namespace

void HudLayout::Update() {
    const engine::Vec2 room = scene().screen().UiSize();
    const int slots = bag ? static_cast<int>(BagData::SlotsForLevel(bag->level)) : 3;
    const bool shopOpen = shopPanel && shopPanel->gameObject().activeInHierarchy() && shopPanel->interactable;
    if (room == arrangedRoom_ && slots == arrangedSlots_ && shopOpen == arrangedForShop_ &&
        BannerShows() == arrangedForBanner_)
        return;
    Arrange(room, slots, shopOpen);
}

bool HudLayout::BagWraps(engine::Vec2 room, int itemSlots) { return kBagX + OneRowWidth(itemSlots) + kMargin > room.x; }

void HudLayout::Arrange(engine::Vec2 room, int itemSlots, bool shopOpen) {
    arrangedRoom_ = room;
    arrangedSlots_ = itemSlots;
    arrangedForShop_ = shopOpen;
    ArrangeBag(room, itemSlots);
    ArrangeBanner(room, shopOpen);
    arrangedForBanner_ = BannerShows();
    if (shopPanel) shopPanel->rect.y = arrangedForBanner_ ? banner->rect.y + banner->rect.h + kPad : kMargin;
    ArrangeAboveBag(room, shopOpen);
}

bool HudLayout::BannerShows() const { return banner && banner->gameObject().activeInHierarchy() && banner->alpha > 0; }

// Hand and tools in the bottom row; the items after the tools, or above them.
void HudLayout::ArrangeBag(engine::Vec2 room, int itemSlots) {
    const bool wraps = BagWraps(room, itemSlots);
    const float lower = wraps ? kPitch : 0;  // where the bottom row starts
    bagPage->anchor = {0, 1};
    bagPage->rect = {kBagX, -kMargin, wraps ? TwoRowWidth(itemSlots) : OneRowWidth(itemSlots), kRow + lower};
    handSlot->rect = {kPad, lower + kPad, kHand, kHand};
    for (std::size_t i = 0; i < toolSlots.size(); ++i)
        toolSlots[i]->rect = {kToolsX + kPitch * static_cast<float>(i), lower + kSlotY, kSlot, kSlot};
    for (std::size_t g = 0; g < itemGroups.size(); ++g) {
        const float x = (wraps ? kToolsX : kItemsX) + 3 * kPitch * static_cast<float>(g);
        itemGroups[g]->rect = {x, kSlotY, 3 * kPitch - 4, kSlot};
    }
}

// The notice strip just above the bag, clear of the tabs (at the bottom, over the bag,
// while a shop covers it); the storage panel in the middle of the room between the top
// row and the notice.
void HudLayout::ArrangeAboveBag(engine::Vec2 room, bool shopOpen) {
    const float bagTop = room.y - kMargin - bagPage->rect.h;
    const float width = std::min(900.0f, room.x - 2 * kBagX);
    const float height = messagePanel->rect.h;
    const float noticeTop = shopOpen ? shopPanel->rect.y + shopPanel->rect.h + kPad : bagTop - kPad - height;
    messagePanel->anchor = {0.5f, 0};
    messagePanel->rect = {0, noticeTop, width, height};
    for (engine::GameObject* child : messagePanel->gameObject().transform.children)
        if (engine::UIElement* text = child->ui()) text->rect.w = width - 32;

    // In the middle, or right of the clock where the room is too low to pass under it.
    const float bandTop = kTopRow + kMargin;
    const float bandHeight = bagTop - kPad - height - kPad - bandTop;
    const engine::Rect& panel = storagePanel->rect;
    const float y = bandTop + std::max(0.0f, (bandHeight - panel.h) * 0.5f);
    const float centred = (room.x - panel.w) * 0.5f;
    const bool besideClock = y < kMargin + kClockHeight + kPad;
    const float x = besideClock
                        ? std::min(std::max(centred, kMargin + kClockWidth + kMargin), room.x - kMargin - panel.w)
                        : centred;
    storagePanel->anchor = {0, 0};
    storagePanel->rect.x = x;
    storagePanel->rect.y = y;
}

// In the middle of the top row's gap; where the gap is too narrow for it, or an open shop
// needs the height it takes, it stands aside (clear, so it takes no tap either).
void HudLayout::ArrangeBanner(engine::Vec2 room, bool shopOpen) {
    if (!banner) return;
    const float gapStart = kTopLeftEnd + kMargin;
    const float gap = room.x - kTopRightStart - kMargin - gapStart;
    const float shopUnderBanner =
        banner->rect.h + kPad + (shopPanel ? shopPanel->rect.h : 0) + kPad + messagePanel->rect.h + kMargin;
    banner->alpha = gap >= banner->rect.w && !(shopOpen && room.y < shopUnderBanner) ? 1.0f : 0.0f;
    banner->anchor = {0, 0};
    banner->rect.x = gapStart + (gap - banner->rect.w) * 0.5f;
    banner->rect.y = 0;
}

}  // namespace furrow
