/*
 * Builds small widget trees, feeds them pointer input or direct calls, and checks the events,
 * scroll offsets and draw calls that result. Widgets are placed by a rect relative to their
 * parent, while presses and recorded draws use screen pixels, so expected numbers often combine
 * both. Drawing goes to a recording renderer whose list holds the latest frame, which is why a
 * call needed after another draw is copied first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_list.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/recording_renderer.hpp"

namespace {

using furrow_test::RecordingRenderer;

class Widgets : public furrow_test::EngineTest {
protected:
    // The widget gets a game object of its own; with a parent given, the rect counts from the
    // parent's corner, and the parent's alpha and interactable flag reach the widget too.
    template <class T>
    T& Widget(const std::string& name, engine::Rect rect, engine::GameObject* parent = nullptr) {
        auto& widget = Create(name, parent).AddComponent<T>();
        widget.rect = rect;
        return widget;
    }
    // The calls of one drawn frame.
    const std::vector<RecordingRenderer::Call>& Drawn() {
        // The returned reference is to the renderer's own list, which the next draw replaces. Copy
        // a call or colour out of it before drawing again.
        scene().Draw(renderer);
        return renderer.calls;
    }
    RecordingRenderer renderer;
};

// A button inside a panel with its three events recorded in order.
class ButtonTest : public Widgets {
protected:
    void SetUp() override {
        panel = &Widget<engine::Panel>("panel", {100, 100, 400, 400});
        button = &Widget<engine::Button>("button", {50, 50, 100, 50}, &panel->gameObject());  // screen 150,150..250,200
        // Each listener is tied to the button's lifetime and appends to one shared list, so a test
        // can compare the order of events as well as their number.
        button->onPress.AddListener(button->lifetime(), [this] { events.push_back("press"); });
        button->onRelease.AddListener(button->lifetime(), [this] { events.push_back("release"); });
        button->onClick.AddListener(button->lifetime(), [this] { events.push_back("click"); });
    }
    static constexpr engine::Vec2 kOn{200, 175};
    // Outside the button but still inside the panel, which spans 100 to 500 on both axes.
    static constexpr engine::Vec2 kOff{400, 400};
    engine::Panel* panel = nullptr;
    engine::Button* button = nullptr;
    std::vector<std::string> events;
};

// A press that ends off the button still gives its release, so whoever reacted to the press hears
// its end; the click is what is withheld. When there is a click, it comes after the release.
TEST_F(ButtonTest, ClickOnlyWhenThePressEndsOverIt) {
    Press(kOn);
    EXPECT_TRUE(button->held());
    Release();
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"}));
    EXPECT_FALSE(button->held());

    events.clear();
    Press(kOn);
    DragTo(kOff);
    ReleaseAt(kOff);
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));

    events.clear();
    Press(kOff);  // begun elsewhere, ended on it: not its press
    ReleaseAt(kOn);
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, NothingWhileItOrAPanelAboveIsNotInteractable) {
    // The casts give both pointers one type, which the braced list needs. Each pass unlocks its
    // widget again, so the second pass tests the panel's lock alone.
    for (engine::UIElement* locked :
         {static_cast<engine::UIElement*>(button), static_cast<engine::UIElement*>(panel)}) {
        locked->interactable = false;
        Tap(kOn);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(button->held());
        locked->interactable = true;
    }
    Press(kOn);
    // Neither release nor click follows, so code that listens for a press cannot count on a
    // release once a lock may intervene.
    panel->interactable = false;  // locked while held: the press ends quietly
    Release();
    EXPECT_EQ(events, std::vector<std::string>{"press"});
}

TEST_F(ButtonTest, DrawnDarkerWhileHeldAndTintedWhenLocked) {
    button->color = {1, 0.5f, 1, 1};
    panel->alpha = 0.5f;
    // The panel has no colour or sprite and draws nothing, and the last call is the button's. The
    // lambda returns the colour by value, so it stays valid across later draws.
    const auto colourOfButton = [this] { return Drawn().back().color; };
    EXPECT_EQ(colourOfButton(), (engine::Color{1, 0.5f, 1, 0.5f}));
    Press(kOn);
    const engine::Color held = colourOfButton();
    EXPECT_LT(held.r, 1);
    EXPECT_LT(held.g, 0.5f);
    Release();
    panel->interactable = false;
    const engine::Color locked = colourOfButton();
    // The tint multiplies the button's own colour, here 1 and 0.5, while the alpha remains the 0.5
    // that comes from the panel.
    EXPECT_FLOAT_EQ(locked.r, button->disabledTint.r);
    EXPECT_FLOAT_EQ(locked.g, 0.5f * button->disabledTint.g);
    EXPECT_FLOAT_EQ(locked.a, 0.5f);
}

TEST_F(Widgets, ScrollListDragsInListUnitsClampedAndMovesItsChildren) {
    auto& list = Widget<engine::ScrollList>("list", {0, 100, 300, 400});
    list.contentHeight = 500;
    // The offset is in units but the view is in pixels: (500 * 2 - 400) / 2 gives a largest offset
    // of 300 units.
    list.unitScale = 2;  // 1000 pixels of content in a 400 pixel view
    auto& row = Widget<engine::Panel>("row", {0, 300, 300, 50}, &list.gameObject());
    EXPECT_FLOAT_EQ(list.MaxScroll(), 300);

    Press({150, 300});
    DragTo({150, 200});  // finger up 100 px: content up by 50 units
    EXPECT_FLOAT_EQ(list.scrollOffset, 50);
    // Unscrolled, the row sits at 100 + 300 = 400 on the screen; 50 units at 2 pixels each lift it
    // by 100. Its own rect is not scaled.
    EXPECT_EQ(scene().ScreenRectOf(row), (engine::Rect{0, 300, 300, 50}));
    DragTo({150, 700});  // far down: stops at the top
    EXPECT_FLOAT_EQ(list.scrollOffset, 0);
    DragTo({150, -900});
    EXPECT_FLOAT_EQ(list.scrollOffset, 300);
    Release();

    list.scrollEnabled = false;
    Press({150, 300});
    DragTo({150, 400});
    Release();
    EXPECT_FLOAT_EQ(list.scrollOffset, 300);

    list.contentHeight = 100;  // content shorter than the view: nothing to scroll
    EXPECT_FLOAT_EQ(list.MaxScroll(), 0);
    // The offset is still 300 from the longer content. Scrolling clamps the result to the new
    // range, which brings it back to 0 although the step was positive.
    list.ScrollBy(10);
    EXPECT_FLOAT_EQ(list.scrollOffset, 0);
}

// A finger that moves off a row scrolls its list and does not click the row; the small
// wobble of a tap is still a tap.
TEST_F(Widgets, DraggingFromARowScrollsTheListInsteadOfClickingIt) {
    auto& list = Widget<engine::ScrollList>("list", {0, 0, 300, 200});
    list.contentHeight = 600;
    auto& row = Widget<engine::Button>("row", {0, 0, 300, 100}, &list.gameObject());
    int clicks = 0;
    row.onClick.AddListener(row.lifetime(), [&] { ++clicks; });

    Press({150, 50});
    DragTo({152, 46});
    // The finger moved 2 pixels across and 4 up, too little to count as a drag, so the row keeps
    // the press and the list stays put.
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(list.scrollOffset, 0);

    Press({150, 90});
    DragTo({150, 50});
    // Once the drag becomes a scroll the list takes the press from the row, before the finger
    // lifts, and that is why the release gives no second click.
    EXPECT_FALSE(row.held());
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(list.scrollOffset, 40);

    // The wheel over a row scrolls the list under it: a notch towards the player goes down.
    platform.MovePointer({150, 50});
    platform.TurnWheel(-1);
    RunFrame();
    // One notch adds 60 to the 40 left by the drag. The row now covers -40 to 60 on the screen, so
    // the pointer at 50 is still over it.
    EXPECT_FLOAT_EQ(list.scrollOffset, 100);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, StackingListClosesTheGapOfAHiddenRow) {
    auto& list = Widget<engine::ScrollList>("list", {0, 0, 300, 400});
    list.stackChildren = true;
    std::vector<engine::Panel*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(&Widget<engine::Panel>("row" + std::to_string(i), {0, 0, 300, 40}, &list.gameObject()));

    list.StackChildren();
    EXPECT_FLOAT_EQ(rows[1]->rect.y, 40);
    EXPECT_FLOAT_EQ(rows[2]->rect.y, 80);
    // Stacking passes over inactive children, so the third row moves from 80 up to 40, and the
    // first keeps its place.
    rows[1]->gameObject().SetActive(false);
    list.StackChildren();
    EXPECT_FLOAT_EQ(rows[0]->rect.y, 0);
    EXPECT_FLOAT_EQ(rows[2]->rect.y, 40);
}

TEST_F(Widgets, LabelDrawsTextWithAlphaAndOptionalShadow) {
    auto& label = Widget<engine::Label>("label", {10, 20, 200, 30});
    label.text = "Spring 1";
    label.color = {1, 1, 0, 0.8f};
    label.alpha = 0.5f;
    label.align = engine::TextAlign::Center;
    ASSERT_EQ(Drawn().size(), 1u);
    // A copy, since the shadow check below draws again and compares the new text colour with this
    // one.
    const RecordingRenderer::Call text = renderer.calls[0];
    EXPECT_EQ(text.text, "Spring 1");
    EXPECT_EQ(text.dst, (engine::Rect{10, 20, 200, 30}));
    EXPECT_FLOAT_EQ(text.color.a, 0.4f);
    EXPECT_EQ(text.align, engine::TextAlign::Center);
    EXPECT_EQ(text.pixelSize, 24);

    label.shadow = true;
    ASSERT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(renderer.calls[0].dst, (engine::Rect{11, 21, 200, 30}));  // shadow first, under the text
    EXPECT_EQ(renderer.calls[0].color.r, 0);
    EXPECT_EQ(renderer.calls[1].color, text.color);
}

TEST_F(Widgets, IconKeepsTheSpriteProportionsCentredInItsRect) {
    const engine::Sprite tall{"tall", 7, 16, 32, 16};
    const engine::Sprite wide{"wide", 8, 32, 16, 16};
    auto& icon = Widget<engine::Icon>("icon", {100, 100, 80, 40});
    EXPECT_TRUE(Drawn().empty());  // no sprite, nothing drawn
    struct Case {
        const engine::Sprite* sprite;
        engine::Rect expected;
    };
    // The smaller of the two scales wins. The 16 by 32 sprite is limited by height, 40 / 32 =
    // 1.25, giving 20 by 40 with 30 pixels spare on each side; the 32 by 16 one fits at 2.5 both
    // ways and fills the rect.
    for (const Case c : {Case{&tall, {130, 100, 20, 40}}, Case{&wide, {100, 100, 80, 40}}}) {
        icon.sprite = c.sprite;
        ASSERT_EQ(Drawn().size(), 1u);
        EXPECT_EQ(renderer.calls[0].dst, c.expected) << c.sprite->name;
        EXPECT_EQ(renderer.calls[0].texture, c.sprite->texture);
    }
}

// A sprite panel draws the sprite alone, tinted by its colour: nothing fills behind the
// sprite's transparent pixels (the corners of a frame, the margins of a ribbon).
TEST_F(Widgets, PanelFillsOrStretchesItsTintedSpriteWithAlpha) {
    const engine::Sprite frame{"frame", 3, 8, 8, 16};
    auto& panel = Widget<engine::Panel>("panel", {0, 0, 200, 100});
    EXPECT_TRUE(Drawn().empty());  // transparent and no sprite
    panel.color = {0, 0, 0, 0.5f};
    panel.alpha = 0.5f;
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(renderer.calls[0].kind, RecordingRenderer::Kind::Fill);
    EXPECT_FLOAT_EQ(renderer.calls[0].color.a, 0.25f);

    for (const engine::Color tint : {engine::Color{1, 1, 1, 1}, engine::Color{1, 0.5f, 0.25f, 0.8f}}) {
        panel.color = tint;
        panel.sprite = &frame;
        // A single call proves that the colour is not also drawn as a fill. Its alpha is
        // multiplied by the panel's, so 0.8 is drawn as 0.4.
        ASSERT_EQ(Drawn().size(), 1u);
        EXPECT_EQ(renderer.calls[0].kind, RecordingRenderer::Kind::Texture);
        EXPECT_EQ(renderer.calls[0].texture, frame.texture);
        EXPECT_EQ(renderer.calls[0].dst, (engine::Rect{0, 0, 200, 100}));
        EXPECT_EQ(renderer.calls[0].color, (engine::Color{tint.r, tint.g, tint.b, tint.a * 0.5f}));
    }
}

}  // namespace
