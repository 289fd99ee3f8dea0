/*
 * Puts tools and items into the bag, the hand and the storages, then refreshes or opens the HUD
 * panels and reads back sprites, counts, titles and flags. The HUD is reached both by direct calls
 * and through the game's events, which must have the same effect. The storage or shop type has to
 * be set before its panel is opened, because the title follows from it. The storages share one set
 * of icons and count labels, so their show flags decide whose slots appear there.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shop/shop_content_controller.hpp"
#include "tests/game/ui/hud_fixture.hpp"

namespace furrow::test {
namespace {

class HudBagTest : public HudFixture {
protected:
    static constexpr float kSettled = 1e-3f;
    // Runs a fixed number of frames because these fades have no end to wait for; kSettled is how
    // near to the target they must then be.
    void SettleSlotGroups() {
        for (int i = 0; i < 60; ++i) Frame();
    }
};

TEST_F(HudBagTest, BagGrowsToItsLevelAndPaintsTheSlotsOneRefreshLater) {
    // The bag holds three slots per level: level 2 gives 6 and level 3, further down, gives 9.
    bag->level = 2;
    // The gap in the middle must hide its own icon and not pull the stone forward to index 1.
    bag->itemSlot = {&turnip, nullptr, &stone};
    hud->UiUpdate();
    ASSERT_EQ(bag->itemSlot.size(), 6u);
    EXPECT_EQ(hud->itemSlotIcon[0]->sprite, &turnipIcon);
    EXPECT_FALSE(Shown(hud->itemSlotIcon[1]));
    EXPECT_EQ(hud->itemSlotIcon[2]->sprite, &stoneIcon);
    // The three new slots were added after painting; they are painted by the next refresh.
    hud->itemSlotIcon[4]->SetEnabled(true);
    hud->UiUpdate();
    EXPECT_FALSE(Shown(hud->itemSlotIcon[4]));
    EXPECT_EQ(bag->itemSlot.size(), 6u);

    // The group fades start again every frame from where they are, so they close in on
    // their targets a little more each frame rather than landing after 0.15 s.
    SettleSlotGroups();
    EXPECT_NEAR(hud->itemSlotCanvas1->alpha, 1, kSettled);
    EXPECT_NEAR(hud->itemSlotCanvas2->alpha, 1, kSettled);
    EXPECT_NEAR(hud->itemSlotCanvas3->alpha, 0, kSettled);

    // Raising the level slides the third row in and keeps the items where they were.
    bag->level = 3;
    // Goes through the event this time; it must grow the bag just as the direct call did.
    game->OnUiUpdate.Invoke();
    ASSERT_EQ(bag->itemSlot.size(), 9u);
    EXPECT_EQ(bag->itemSlot[2], &stone);
    Frame();
    // One frame after the change the alpha must lie strictly between the ends, which rules out a
    // jump to 1.
    const float midway = hud->itemSlotCanvas3->alpha;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    SettleSlotGroups();
    EXPECT_NEAR(hud->itemSlotCanvas3->alpha, 1, kSettled);
}

TEST_F(HudBagTest, ABagLevelOutsideTheRangeLeavesTheSlotGroupsAlone) {
    // Neither 0 nor 1, so a fade towards either end would show up as a change.
    hud->itemSlotCanvas2->alpha = 0.4f;
    bag->level = 7;
    SettleSlotGroups();
    EXPECT_FLOAT_EQ(hud->itemSlotCanvas2->alpha, 0.4f);
    // Still the three slots it had, not the 21 that three per level would give for level 7.
    EXPECT_EQ(bag->itemSlot.size(), 3u);
}

TEST_F(HudBagTest, HandShowsItsToolAndASeedCountOnlyForSeedBags) {
    seeds.seedStock = 12;
    game->toolEquip = &seeds;
    hud->UiUpdate();
    EXPECT_EQ(hud->equipToolIcon->sprite, &seedsIcon);
    EXPECT_TRUE(Shown(hud->equipToolIcon));
    EXPECT_EQ(hud->stockText->text, "12");
    EXPECT_TRUE(Shown(hud->stockText));

    // The label may keep its old "12"; what counts for a tool without seeds is that the label is
    // hidden.
    game->toolEquip = &hoe;
    hud->UiUpdate();
    EXPECT_EQ(hud->equipToolIcon->sprite, &hoeIcon);
    EXPECT_FALSE(Shown(hud->stockText));

    // An empty hand hides the icon as well as the count.
    game->toolEquip = nullptr;
    hud->UiUpdate();
    EXPECT_FALSE(Shown(hud->equipToolIcon));
    EXPECT_FALSE(Shown(hud->stockText));
}

TEST_F(HudBagTest, ToolSlotsShowTheSlotsOwnCount) {
    bag->toolSlot = {&hoe, nullptr, nullptr, &seeds, nullptr, nullptr};
    // Runs parallel to toolSlot: index 3 pairs the seeds with 7, and the hoe's 0 is not shown at
    // all.
    bag->toolStock = {0, 0, 0, 7, 0, 0};
    seeds.seedStock = 99;  // the hand's count; a slot keeps its own
    hud->UiUpdate();
    EXPECT_EQ(hud->toolSlotIcon[0]->sprite, &hoeIcon);
    EXPECT_FALSE(Shown(hud->sumToolText[0]));
    EXPECT_FALSE(Shown(hud->toolSlotIcon[1]));
    EXPECT_FALSE(Shown(hud->sumToolText[1]));
    EXPECT_EQ(hud->toolSlotIcon[3]->sprite, &seedsIcon);
    EXPECT_EQ(hud->sumToolText[3]->text, "7");
    EXPECT_TRUE(Shown(hud->sumToolText[3]));
}

using HudStorageTest = HudFixture;

TEST_F(HudStorageTest, OpeningEachStorageTitlesThePanelAndSetsOnlyItsFlag) {
    struct Case {
        const char* storageType;
        const char* title;
        bool* flag;
    };
    // Only the tool box has a title that differs from its type: "Tool Box" opens under "Tools
    // Box".
    const Case cases[] = {{"Tool Box", "Tools Box", &toolBox->toolBoxShow},
                          {"Shipping Box", "Shipping Box", &shippingBox->shippingBoxShow},
                          {"Shelf", "Shelf", &shelf->shelfBoxShow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storageType);
        // Clears the flag left by the previous pass; otherwise the sum of flags below would exceed
        // 1.
        hud->hideStorage(false);
        // Opened by hand so that the storage has a shop panel to push aside.
        hud->shopCanvas->gameObject().SetActive(true);
        hud->storageType = c.storageType;
        game->OnShowStorage.Invoke(true);
        EXPECT_EQ(hud->storageTittleText->text, c.title);
        EXPECT_TRUE(*c.flag);
        // The bools add up as integers, so 1 means exactly one flag is set, and the line above
        // says it is the right one.
        EXPECT_EQ(toolBox->toolBoxShow + shippingBox->shippingBoxShow + shelf->shelfBoxShow, 1);
        EXPECT_TRUE(hud->storageCanvas->gameObject().activeSelf());
        EXPECT_TRUE(hud->storageCanvas->interactable);
        EXPECT_FALSE(hud->shopCanvas->gameObject().activeSelf());
        FinishFades();
        EXPECT_FLOAT_EQ(hud->storageCanvas->alpha, 1);
    }

    // An unknown storage changes neither a flag nor the title.
    hud->hideStorage(false);
    // Preset to a known title, so that any write by the unknown type would be noticed.
    hud->storageTittleText->text = "Shelf";
    hud->storageType = "Cupboard";
    hud->showStorage(true);
    EXPECT_EQ(hud->storageTittleText->text, "Shelf");
    EXPECT_FALSE(toolBox->toolBoxShow || shippingBox->shippingBoxShow || shelf->shelfBoxShow);
}

TEST_F(HudStorageTest, ToolBoxListsItsSlotsWithCountsOnSeedBagsOnly) {
    toolBox->toolSlot[0] = &hoe;
    // A high index shows that painting reaches well beyond the first slots; stockSlot uses the
    // same index for the count.
    toolBox->toolSlot[14] = &seeds;
    toolBox->stockSlot[14] = 10;
    hud->storageType = "Tool Box";
    hud->showStorage(true);
    EXPECT_EQ(hud->toolSlotStorageIcon[0]->sprite, &hoeIcon);
    EXPECT_FALSE(Shown(hud->sumToolStorageText[0]));
    EXPECT_FALSE(Shown(hud->toolSlotStorageIcon[1]));
    EXPECT_EQ(hud->toolSlotStorageIcon[14]->sprite, &seedsIcon);
    EXPECT_EQ(hud->sumToolStorageText[14]->text, "10");
    EXPECT_TRUE(Shown(hud->sumToolStorageText[14]));
}

TEST_F(HudStorageTest, OnlyTheFirstOpenStorageIsPaintedWithItsSlotCounts) {
    toolBox->toolSlot[0] = &hoe;
    shippingBox->itemSlot[0] = &turnip;
    shippingBox->stockSlot[0] = 3;
    shelf->itemSlot[0] = &stone;
    shelf->stockSlot[0] = 5;

    // The flags are set directly because two storages have to be open together, to find out which
    // one wins.
    shelf->shelfBoxShow = true;
    shippingBox->shippingBoxShow = true;
    hud->UiUpdate();
    // The shipping box goes before the shelf although both are open.
    EXPECT_EQ(hud->toolSlotStorageIcon[0]->sprite, &turnipIcon);
    EXPECT_EQ(hud->sumToolStorageText[0]->text, "3");
    EXPECT_FALSE(Shown(hud->toolSlotStorageIcon[1]));

    shippingBox->shippingBoxShow = false;
    hud->UiUpdate();
    EXPECT_EQ(hud->toolSlotStorageIcon[0]->sprite, &stoneIcon);
    EXPECT_EQ(hud->sumToolStorageText[0]->text, "5");

    // The shelf is still open here, so the tool box must go before it too.
    toolBox->toolBoxShow = true;
    hud->UiUpdate();
    EXPECT_EQ(hud->toolSlotStorageIcon[0]->sprite, &hoeIcon);
}

TEST_F(HudStorageTest, CloseButtonHidesBothPanelsFiresBackAndClearsEveryFlag) {
    hud->storageType = "Shelf";
    hud->showStorage(true);
    // Sets the remaining flags by hand, since closing must clear all three and not just that of
    // the storage last opened.
    toolBox->toolBoxShow = true;
    shippingBox->shippingBoxShow = true;
    hud->shopCanvas->gameObject().SetActive(true);
    int backs = 0;
    // The listener holds a reference to the local counter, so the event must not fire after this
    // test body has returned.
    hud->OnUIBack.AddListener(hud->lifetime(), [&] { ++backs; });
    FinishFades();

    hud->hideStorage(false);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(toolBox->toolBoxShow || shippingBox->shippingBoxShow || shelf->shelfBoxShow);
    // Both panels are inactive at once, yet the alphas checked at the end must still reach 0: the
    // fades have to go on without an active panel.
    EXPECT_FALSE(hud->storageCanvas->gameObject().activeSelf());
    EXPECT_FALSE(hud->shopCanvas->gameObject().activeSelf());
    EXPECT_FALSE(hud->storageCanvas->interactable);
    EXPECT_FALSE(hud->shopCanvas->interactable);
    EXPECT_FALSE(shopList->scrollEnabled);
    FinishFades();
    EXPECT_FLOAT_EQ(hud->storageCanvas->alpha, 0);
    EXPECT_FLOAT_EQ(hud->shopCanvas->alpha, 0);
}

TEST_F(HudStorageTest, ShopPanelOpensWithItsListUnderTheOpenShopsTitle) {
    // Opens a storage first, so the shop has one to hide.
    hud->storageType = "Tool Box";
    hud->showStorage(true);
    // A stale title from another shop, which opening must replace.
    hud->shopTittleText->text = "Carpenter";
    hud->shopType = "Poultry";
    game->OnShowShop.Invoke(true);
    EXPECT_EQ(hud->shopTittleText->text, "Poultry");
    EXPECT_TRUE(hud->shopCanvas->gameObject().activeSelf());
    EXPECT_TRUE(hud->shopCanvas->interactable);
    EXPECT_TRUE(shopList->scrollEnabled);
    EXPECT_FALSE(hud->storageCanvas->gameObject().activeSelf());
    FinishFades();
    EXPECT_FLOAT_EQ(hud->shopCanvas->alpha, 1);

    // The shop panel is still open here; showing it again must update the title all the same.
    hud->shopType = "General Store";
    hud->showShop(true);
    EXPECT_EQ(hud->shopTittleText->text, "General Store");

    hud->showShop(false);
    EXPECT_FALSE(hud->shopCanvas->gameObject().activeSelf());
    EXPECT_FALSE(shopList->scrollEnabled);
}

// Closing the panel drops the rows' subscriptions to the open shop, so the next opening
// subscribes them once again instead of twice.
TEST_F(HudStorageTest, ClosingTheShopForgetsTheRowsListeningToIt) {
    auto& shop = hud->scene().CreateObject("Shop").AddComponent<ShopContentController>();
    // The hud must know the shop before closing, as this pointer tells it whose listeners to drop.
    hud->shopContentController = &shop;
    int heard = 0;
    shop.onShopButtonUpdate.AddListener(hud->lifetime(), [&](const std::string&) { ++heard; });
    hud->hideStorage(false);
    // The listener was added with the hud's lifetime and the hud is still alive, so only the
    // closing can have removed it.
    shop.onShopButtonUpdate.Invoke("Milker");
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace furrow::test
