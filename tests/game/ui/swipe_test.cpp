#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/box_collider.hpp"
#include "game/ui/swipe.hpp"
#include "game/ui/swipe_controller.hpp"
#include "tests/game/ui/hud_fixture.hpp"

namespace furrow::test {
namespace {

constexpr engine::Vec2 kPress{640, 360};

// A strip of pages 0 to 2 showing page 1, beside the HUD. The scene has no camera, so
// world units are screen pixels: a page is 5 pixels of content movement. The surface
// covers the screen and the content is an object of its own.
class SwipeTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        engine::Scene& scene = *engine_.scenes.active();
        engine::GameObject& surface = scene.CreateObject("Surface");
        surface.AddComponent<engine::BoxCollider>().size = {4000, 4000};
        detector = &surface.AddComponent<SwipeController>();
        detector->minIndex = 0;
        detector->maxIndex = 2;
        detector->index = 1;
        content = &scene.CreateObject("Content");
        swipe = &surface.AddComponent<Swipe>();
        swipe->swipeController = detector;
        swipe->gameContent = content;
        Frame();
    }

    // Presses at the centre and moves the finger through `path` (offsets from the press),
    // a few frames a leg, keeping it down.
    void DragHeld(const std::vector<engine::Vec2>& path) {
        platform_.SetPointer(true, kPress);
        Frame();
        engine::Vec2 from{};
        for (engine::Vec2 to : path) {
            for (int step = 1; step <= 4; ++step) {
                platform_.MovePointer(kPress + from + (to - from) * (static_cast<float>(step) / 4));
                Frame();
            }
            from = to;
        }
    }
    void Release() {
        platform_.SetPointer(false, platform_.pointer());
        Frame();
    }

    SwipeController* detector = nullptr;
    Swipe* swipe = nullptr;
    engine::GameObject* content = nullptr;
};

using OpenEvent = GameManagerUIEvent GameManager::*;

TEST_F(SwipeTest, DragsPageOnceAPressWithinTheLimitsWhileNothingIsOpen) {
    struct Case {
        const char* what;
        int startPage;
        std::vector<engine::Vec2> path;
        int page;                  // while the finger is still down
        OpenEvent open = nullptr;  // something open over the strip
    };
    const Case cases[] = {
        {"90 px left is no swipe", 1, {{-90, 0}}, 1},
        {"120 px left goes up a page", 1, {{-120, 0}}, 2},
        {"120 px right goes down a page", 1, {{120, 0}}, 0},
        {"400 px left in one press is still one page", 1, {{-400, 0}}, 2},
        {"back and forth in one press takes only the first", 1, {{-120, 0}, {240, 0}}, 2},
        {"150 up and 120 left is mostly vertical", 1, {{-120, -150}}, 1},
        {"150 down and 120 right is mostly vertical", 1, {{120, 150}}, 1},
        {"past the last page nothing", 2, {{-150, 0}}, 2},
        {"below minIndex nothing", 0, {{150, 0}}, 0},
        // Nothing was taken at the last page, so the way back in the same press still pages.
        {"refused at the last page, then right", 2, {{-150, 0}, {150, 0}}, 1},
        {"a shop open", 1, {{-150, 0}}, 1, &GameManager::OnShowShop},
        {"a storage open", 1, {{-150, 0}}, 1, &GameManager::OnShowStorage},
        {"fishing", 1, {{-150, 0}}, 1, &GameManager::OnFishing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        detector->index = c.startPage;
        swipe->desiredPosition = {};
        if (c.open) (game->*c.open).Invoke(true);
        DragHeld(c.path);
        EXPECT_EQ(detector->selected, !c.open) << "a press counts only while nothing is open";
        EXPECT_EQ(detector->index, c.page);
        EXPECT_EQ(swipe->desiredPosition.x, Swipe::kPageWidth * static_cast<float>(c.startPage - c.page));
        Release();
        EXPECT_EQ(detector->index, c.page);
        EXPECT_FALSE(detector->selected);
        EXPECT_EQ(detector->SwipeDelta(), engine::Vec2{});
        if (c.open) hud->OnUIBack.Invoke();
    }
}

// What switched swiping off switches it on again when it closes, and so does the HUD's
// back event whatever was open.
TEST_F(SwipeTest, ClosingWhatWasOpenSwitchesSwipingBackOn) {
    for (OpenEvent open : {&GameManager::OnShowShop, &GameManager::OnShowStorage, &GameManager::OnFishing}) {
        detector->index = 1;
        (game->*open).Invoke(true);
        (game->*open).Invoke(false);
        DragHeld({{-150, 0}});
        Release();
        EXPECT_EQ(detector->index, 2);

        (game->*open).Invoke(true);
        hud->OnUIBack.Invoke();
        DragHeld({{120, 0}});
        Release();
        EXPECT_EQ(detector->index, 1);
    }
}

TEST_F(SwipeTest, SurfaceFollowsTheFingerAndTheContentGlidesToThePageAfterRelease) {
    DragHeld({{-120, 0}});
    EXPECT_EQ(detector->gameObject().transform.position().x, -120);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(content->transform.position().x, 0) << "the content waits while the finger is down";

    Release();
    for (int i = 0; i < 15; ++i) Frame();  // a quarter of a second: half way
    EXPECT_NEAR(content->transform.position().x, -2.5f, 0.2f);
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_EQ(content->transform.position().x, -Swipe::kPageWidth) << "stops on the page";
}

}  // namespace
}  // namespace furrow::test
