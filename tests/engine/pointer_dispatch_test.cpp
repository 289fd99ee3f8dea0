#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/box_collider.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "engine/ui/button.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

// Counts the pointer callbacks of the object it sits on.
struct PointerProbe : engine::Component {
    int down = 0, up = 0, over = 0, exits = 0, enters = 0;
    std::vector<std::string>* order = nullptr;  // where enters and downs go, by object name, when set
    void OnPointerEnter() override {
        ++enters;
        if (order) order->push_back("enter " + gameObject().name);
    }
    void OnPointerDown() override {
        ++down;
        if (order) order->push_back("down " + gameObject().name);
    }
    void OnPointerUp() override { ++up; }
    void OnPointerOver() override { ++over; }
    void OnPointerExit() override { ++exits; }
};

// Reads the global pointer state in Update, as a component with no collider does.
struct InputWatcher : engine::Component {
    int downs = 0;
    // Counts frames in which pointerDown is set, so one tap adding exactly 1 also shows that the
    // flag lasts a single frame.
    void Update() override { downs += engine().input.pointerDown ? 1 : 0; }
};

// A camera at the origin (64 pixels a unit, screen centre 640, 360) and helpers for
// colliders at world positions.
class PointerDispatch : public furrow_test::EngineTest {
protected:
    PointerDispatch() { Create("camera").AddComponent<engine::Camera>(); }

    PointerProbe& Box(const std::string& name, engine::Vec2 at, int sortingOrder = 0) {
        auto& object = Create(name);
        object.transform.localPosition = at;
        object.AddComponent<engine::BoxCollider>().sortingOrder = sortingOrder;
        return object.AddComponent<PointerProbe>();
    }
    static constexpr engine::Vec2 kCentre{640, 360};
};

TEST_F(PointerDispatch, PressOnButtonOverColliderReachesOnlyTheButtonButInputSeesIt) {
    PointerProbe& world = Box("crate", {0, 0});
    auto& watcher = Create("watcher").AddComponent<InputWatcher>();
    auto& button = Create("button").AddComponent<engine::Button>();
    button.rect = {600, 320, 80, 80};
    int presses = 0;
    button.onPress.AddListener(button.lifetime(), [&presses] { ++presses; });

    Tap(kCentre);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(world.down + world.up + world.over, 0);
    EXPECT_EQ(watcher.downs, 1);

    // With the button inactive the same tap must reach the crate, which shows that the button
    // alone was blocking it.
    button.gameObject().SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(world.down, 1);
    EXPECT_EQ(world.up, 1);
    EXPECT_EQ(watcher.downs, 2);
}

TEST_F(PointerDispatch, GestureBegunOnUIStaysOffTheWorldUntilItEnds) {
    PointerProbe& world = Box("crate", {0, 0});
    auto& button = Create("button").AddComponent<engine::Button>();
    button.rect = {0, 0, 100, 100};
    Press({50, 50});
    DragTo(kCentre);  // slides off the button onto the crate, still held
    ReleaseAt(kCentre);
    EXPECT_EQ(world.down + world.up, 0);
}

// A touch the system takes away (an edge swipe, a palm) ends the press: the button lets
// go and the collider is left, but neither is clicked nor released over.
TEST_F(PointerDispatch, ACancelledPressEndsWithoutAClickOrARelease) {
    PointerProbe& world = Box("crate", {0, 0});
    auto& button = Create("button").AddComponent<engine::Button>();
    button.rect = {0, 0, 100, 100};
    int clicks = 0, releases = 0;
    button.onClick.AddListener(button.lifetime(), [&clicks] { ++clicks; });
    button.onRelease.AddListener(button.lifetime(), [&releases] { ++releases; });

    Press({50, 50});
    Cancel();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(releases, 1);

    Press(kCentre);
    Cancel();
    EXPECT_EQ(world.down, 1);
    EXPECT_EQ(world.up, 0);
    EXPECT_EQ(world.exits, 1);

    Tap({50, 50});  // the next press is a tap again
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatch, TopmostColliderIsHighestSortingOrderThenLaterCreated) {
    PointerProbe& low = Box("low", {0, 0}, 0);
    PointerProbe& high = Box("high", {0.2f, 0}, 5);
    PointerProbe& highLater = Box("high later", {-0.2f, 0}, 5);
    // Created last but with order 0, so it must lose: creation order only decides between equal
    // sorting orders.
    Box("low latest", {0, 0.1f}, 0);
    Tap(kCentre);
    EXPECT_EQ(highLater.down, 1);
    EXPECT_EQ(high.down + low.down, 0);
    EXPECT_EQ(&scene().ColliderAt(kCentre)->gameObject(), &highLater.gameObject());

    highLater.gameObject().SetActive(false);
    EXPECT_EQ(&scene().ColliderAt(kCentre)->gameObject(), &high.gameObject());
    EXPECT_EQ(scene().ColliderAt({10, 10}), nullptr);
}

TEST_F(PointerDispatch, OverEveryFrameOfATouchAndExitOnceWhenLeftOrCovered) {
    PointerProbe& crate = Box("crate", {0, 0});
    platform.MovePointer(kCentre);
    RunFrames(3);
    EXPECT_EQ(crate.over, 0) << "a mouse hovering with no button down is no finger";
    Press(kCentre);
    RunFrames(2);
    // The press accounts for one frame and RunFrames for two more; the three hovering frames
    // before it added nothing.
    EXPECT_EQ(crate.over, 3);
    DragTo({10, 10});
    // The extra frame away from the crate must not repeat the exit.
    RunFrame();
    EXPECT_EQ(crate.exits, 1);
    EXPECT_EQ(crate.over, 3);

    DragTo(kCentre);
    // The pointer is back on the crate when the button appears over it, so the one-pixel move
    // gives the second exit without leaving the crate's place.
    auto& cover = Create("cover").AddComponent<engine::Button>();
    cover.rect = {0, 0, 1280, 720};
    DragTo(kCentre + engine::Vec2{1, 0});
    EXPECT_EQ(crate.exits, 2);
}

// A finger pressed on one collider and slid across others enters each as it comes over
// it, the pressed one on its press before its down, and one it comes back to again; a
// mouse hovering with no button down enters nothing.
TEST_F(PointerDispatch, AFingerSlidingAcrossCollidersEntersEachAsItComesOverIt) {
    std::vector<std::string> order;
    for (PointerProbe* probe : {&Box("left", {-1, 0}), &Box("middle", {0, 0}), &Box("right", {1, 0})})
        probe->order = &order;
    const engine::Vec2 left = ScreenOf({-1, 0}), middle = ScreenOf({0, 0}), right = ScreenOf({1, 0});
    platform.MovePointer(left);
    DragTo(right);
    EXPECT_TRUE(order.empty());
    Press(left);
    DragTo(left + engine::Vec2{3, 0});  // still on the left one
    DragTo(middle);
    DragTo(right);
    DragTo(right + engine::Vec2{0, 200});  // off them all
    DragTo(middle);
    ReleaseAt(middle);
    EXPECT_EQ(order,
              (std::vector<std::string>{"enter left", "down left", "enter middle", "enter right", "enter middle"}));
}

TEST_F(PointerDispatch, ScreenAndWorldFollowTheCamera) {
    scene().mainCamera->gameObject().transform.localPosition = {10, 5};
    struct Case {
        engine::Vec2 screen;
        engine::Vec2 world;
    };
    // World y points up and screen y down: (704 - 640) / 64 = 1 gives x 11, and (360 - 296) / 64 =
    // 1 gives y 6. The values are exact in binary floating point, so comparing with == works.
    const Case cases[] = {{{640, 360}, {10, 5}}, {{704, 296}, {11, 6}}, {{0, 720}, {0, -0.625f}}};
    for (const Case& c : cases) {
        EXPECT_EQ(scene().ScreenToWorld(c.screen), c.world);
        EXPECT_EQ(scene().WorldToScreen(c.world), c.screen);
    }
    PointerProbe& crate = Box("crate", {11, 6});
    Tap({704, 296});
    EXPECT_EQ(crate.down, 1);
}

}  // namespace
