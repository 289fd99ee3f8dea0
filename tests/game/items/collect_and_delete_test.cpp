/*
 * Covers two pieces of item feedback: the icon that flies to the bag on collecting, and the
 * balloon for deleting an item from a bag slot. ItemCollect spawns its copy through a replaceable
 * factory, and the copy moves for about half a second and then removes itself. ButtonController
 * times a press between Popup and PopupCenceled, shows the balloon once it has lasted long enough,
 * and hides it at the next press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animator.hpp"
#include "engine/sprite.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/items/button_controller.hpp"
#include "game/items/collect_anim.hpp"
#include "tests/game/items/items_fixture.hpp"

namespace furrow::test {
namespace {

using CollectTest = ItemsFixture;

TEST_F(CollectTest, TheIconFliesFromThePointerToTheBagUnderTheCanvasAndIsGoneAfterHalfASecond) {
    Launch();
    engine::GameObject& canvas = game->scene().CreateObject("Canvas");
    canvas.tag = "Canvas";
    engine::GameObject& bagIcon = game->scene().CreateObject("Bag Icon");
    bagIcon.transform.SetPosition({4, 3});
    game->bag = &bagIcon;
    engine::GameObject* copy = nullptr;
    // The factory keeps the address of the spawned object, which gives the test access to a copy
    // that ItemCollect creates itself.
    game->itemCollect = [&](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        copy = &scene.CreateObject("Collect", parent);
        copy->AddComponent<engine::SpriteRenderer>();
        copy->AddComponent<CollectAnim>();
        return *copy;
    };
    const engine::Sprite icon{};
    SetPointer(false, {100, 100});
    Frame();
    const engine::Vec2 start = game->scene().ScreenToWorld({100, 100});
    game->ItemCollect(&icon);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform.parent, &canvas);
    EXPECT_FLOAT_EQ(copy->transform.position().x, start.x);
    Frame();
    EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sprite, &icon);
    EXPECT_FLOAT_EQ(copy->GetComponent<CollectAnim>()->bagPos.x, 4);

    // The copy destroys itself, after which the raw pointer must not be used; the watch tells
    // whether it still exists without touching it.
    const engine::Lifetime::Watch alive = copy->lifetime().watch();
    for (float t = 0; t < 0.4f; t += kFrame) Frame();
    EXPECT_FALSE(alive.expired()) << "still flying";
    // The flight goes from start.x towards the bag's x of 4. Less-than means "past halfway" only
    // while the start lies to the right of the bag, so moving the pointer or the bag can turn this
    // check round.
    EXPECT_LT(copy->transform.position().x, start.x + (4 - start.x) * 0.5f) << "most of the way to the bag";
    for (int n = 0; n < 9; ++n) Frame();
    EXPECT_TRUE(alive.expired());
}

class DeleteBalloonTest : public ItemsFixture {
protected:
    void SetUp() override {
        Launch([](StorageSaveData& s, BagData&) { s.bagItemName[1] = "Milk"; });
        balloon = &game->scene().CreateObject("Balloon");
        balloon->SetActive(false);
        animator = &balloon->AddComponent<engine::Animator>();
        slot = &game->scene().CreateObject("Item Slot 1").AddComponent<ButtonController>();
        slot->balloon = balloon;
        slot->balloonAnimator = animator;
        Frame();
    }
    // Starts a press and lets time pass without ending it; releasing is left to the caller. The
    // half-frame margin rounds to the nearest whole number of frames, so accumulated float error
    // cannot add an extra one.
    void Hold(float seconds) {
        slot->Popup();
        for (float t = 0; t + kFrame / 2 < seconds; t += kFrame) Frame();
    }
    engine::GameObject* balloon = nullptr;
    engine::Animator* animator = nullptr;
    ButtonController* slot = nullptr;
};

TEST_F(DeleteBalloonTest, HoldingHalfASecondShowsTheBalloonAndAShorterHoldDoesNot) {
    Hold(0.4f);
    slot->PopupCenceled();
    Frame();
    EXPECT_FALSE(balloon->activeSelf());
    EXPECT_FALSE(slot->show);

    // One frame beyond the half second makes sure the threshold is crossed and not just touched.
    Hold(0.5f + kFrame);
    EXPECT_TRUE(balloon->activeSelf());
    EXPECT_TRUE(animator->GetBool("on"));
    slot->PopupCenceled();
    Frame();
    EXPECT_TRUE(slot->show) << "letting go keeps it shown";

    SetPointer(true, {5, 5});  // a press anywhere dismisses it
    Frame();
    EXPECT_FALSE(animator->GetBool("on"));
    EXPECT_FALSE(slot->show);
    EXPECT_TRUE(balloon->activeSelf()) << "the hide animation makes it inactive";
    // Called by hand in place of the hide animation, since turning off "on" alone leaves the
    // balloon object active.
    slot->Dissapear();
    EXPECT_FALSE(balloon->activeSelf());
}

TEST_F(DeleteBalloonTest, DeletingEmptiesTheSlotAndItsMirrorAndSaves) {
    ASSERT_EQ(bag->itemSlot[1], &ItemNamed("Milk"));
    balloon->SetActive(true);
    // The argument is the bag slot index, matching the Milk that SetUp saved in slot 1. The slot,
    // its mirror and the save must all change together, or the item would return on the next load.
    slot->DeleteItem(1);
    EXPECT_EQ(bag->itemSlot[1], nullptr);
    EXPECT_EQ(mirrors->bagItemName[1], "Kosong");
    EXPECT_FALSE(balloon->activeSelf());
    EXPECT_EQ(Logged().back(), "Save Success!!");
}

}  // namespace
}  // namespace furrow::test
