// The HUD on the screens it is made for: every target a fingertip wide and every text
// readable on a phone, and no widget over another or off the screen at any shape a
// screen held sideways has, the corner the web page keeps for its menu included.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/furrow/tappable_objects.hpp"
#include "engine/platform/null/null_renderer.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/ui_element.hpp"
#include "game/ads/ad_script.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/catalogue.hpp"
#include "game/scene/content.hpp"
#include "game/ui/ui_controller.hpp"
#include "game/ui/hud_layout.hpp"
#include "game/ui/statistics_page.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/hud_cover.hpp"

namespace {

using furrow_test::GameFixture;

struct ScreenCase {
    const char* name;
    engine::Screen screen;
};

// What the player has open; each starts from the farm after the tutorial, bag full size.
struct Opened {
    const char* name;
    std::function<void(GameFixture&)> open;
};

const std::vector<Opened>& Situations() {
    static const std::vector<Opened> situations = {
        {"the farm", [](GameFixture&) {}},
        {"the general store, with a refusal's notice",
         [](GameFixture& f) {
             f.Tap("Road To Town");
             f.RunSeconds(1.5f);
             f.Tap("General Store Door");
             f.RunSeconds(0.5f);
             f.game().money = 0;
             f.Tap("General Store Item 1");
             f.Tap("Shop Buy");
             f.RunFrames(3);
             ASSERT_TRUE(f.game().uIController->messagePanel->gameObject().activeInHierarchy());
         }},
        {"the tool box",
         [](GameFixture& f) {
             f.Tap("Farm House Door");
             f.RunSeconds(1.5f);
             f.Tap("Tool Box");
             f.RunSeconds(0.5f);
         }},
        {"the pause screen",
         [](GameFixture& f) {
             f.Tap("Pause");
             f.RunFrames(2);
         }},
        {"the tutorial",
         [](GameFixture& f) {
             f.Tap("Help");
             f.RunFrames(2);
         }},
        {"the orders board",
         [](GameFixture& f) {
             f.Tap("Road To Town");
             f.RunSeconds(1.5f);
             f.Tap("Orders Board");
             f.RunFrames(2);
             ASSERT_TRUE(f.scene().paused());
         }},
        {"the farm record",
         [](GameFixture& f) {
             f.scene().FindObjectOfType<furrow::StatisticsPage>()->Open();
             f.RunFrames(2);
             ASSERT_TRUE(f.scene().paused());
         }},
        {"the information tab, in the cave",
         [](GameFixture& f) {
             f.Tap("Lane To Forest");
             f.RunSeconds(1.5f);
             f.Tap("Cave Entrance");
             f.RunSeconds(1.5f);
             f.Tap("Info Tab");
             f.RunSeconds(0.5f);
             ASSERT_EQ(f.game().uIController->infoCanvas->alpha, 1.0f);
             // The page, the tabs and their title leave the way out and the rocks clear.
             EXPECT_EQ(furrow_test::TappablesUnderTheHud(f.scene()), std::vector<std::string>{});
         }},
        {"an achievement's banner",
         [](GameFixture& f) {
             f.game().OnGathered.Invoke(*f.app().content().catalogue.FindItem("Turnip"));
             f.RunFrames(2);
             ASSERT_NE(furrow::FindTappable(f.scene(), "Achievement Banner"), nullptr);
         }},
    };
    return situations;
}

// A game on `screen` with a bag of level 3 (its 16 slots are the widest the HUD gets),
// once the banner has come up, with an ad on offer (as when one has loaded).
void StartOn(GameFixture& f, const engine::Screen& screen) {
    f.platform().SetScreen(screen);
    f.RunFrames(2);
    f.Tap("Tutorial Close");
    f.game().bagData->level = 3;
    f.RunSeconds(6);
    furrow::AdScript::Buat()->adsIcon->SetActive(true);
    f.RunFrames(2);
}

struct Widget {
    const engine::GameObject* object;  // null for the page's corner
    std::string name;
    engine::Rect rect;  // logical pixels of the canvas, the part its clips leave
};

engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool Within(const engine::GameObject* inner, const engine::GameObject* outer) {
    if (!inner || !outer) return false;
    for (const engine::GameObject* o = inner; o; o = o->transform.parent)
        if (o == outer) return true;
    return false;
}

// A panel that shows on its own over a canvas or a backdrop (the clock's, the bag's, a
// shop's), or a text standing there without one (the bag's title over the tabs): no
// button may lie under it, nor it under another.
bool IsSurface(const engine::GameObject& object) {
    const auto* panel = dynamic_cast<const engine::Panel*>(object.ui());
    const auto* label = dynamic_cast<const engine::Label*>(object.ui());
    const engine::GameObject* parent = object.transform.parent;
    const bool shows =
        (panel && !panel->fillParent && (panel->sprite || panel->color.a > 0)) || (label && !label->text.empty());
    return shows && parent && parent->ui() && parent->ui()->fillParent;
}

// The widgets a finger can reach now, and the panels they stand on, in drawing order; a
// backdrop over the whole screen hides what was drawn before it, and is not a widget of
// its own.
std::vector<Widget> ReachableWidgets(const engine::Scene& scene, bool withSurfaces = false) {
    const std::vector<engine::GameObject*> tappable = furrow::TappableObjects(scene);
    std::vector<Widget> found;
    std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& object) {
        if (!object.activeInHierarchy()) return;
        const engine::UIElement* ui = object.ui();
        const bool isTappable = std::find(tappable.begin(), tappable.end(), &object) != tappable.end();
        if (ui && (isTappable || (withSurfaces && IsSurface(object) && scene.EffectiveAlpha(*ui) > 0.001f))) {
            if (ui->fillParent) {
                found.clear();
            } else {
                engine::Rect rect = scene.ScreenRectOf(*ui);
                for (const engine::GameObject* o = object.transform.parent; o; o = o->transform.parent)
                    if (o->ui() && o->ui()->ClipsChildren()) rect = Intersection(rect, scene.ScreenRectOf(*o->ui()));
                if (rect.w > 0.5f && rect.h > 0.5f) found.push_back({&object, object.name, rect});
            }
        }
        for (const engine::GameObject* child : object.transform.children) walk(*child);
    };
    for (const auto& object : scene.objects())
        if (!object->transform.parent) walk(*object);
    return found;
}

std::string Describe(const engine::Rect& r) {
    std::ostringstream out;
    out << r.w << "x" << r.h << " at (" << r.x << ", " << r.y << ")";
    return out.str();
}

// The square the web page's menu button keeps, in the canvas's logical pixels.
engine::Rect PageCorner(const engine::ScreenLayout& screen) {
    const float side = engine::ScreenLayout::kPageCornerCss / screen.cssPerLogical;
    return {screen.canvas.x - side, 0, side, side};
}

// Everything that overlaps or leaves the screen, one line each: of the widgets, the
// panels under them and the page's corner.
std::vector<std::string> Collisions(const engine::Scene& scene) {
    const engine::ScreenLayout& screen = scene.screen();
    std::vector<Widget> widgets = ReachableWidgets(scene, true);
    std::vector<std::string> found;
    const engine::Rect canvas{0, 0, screen.canvas.x, screen.canvas.y};
    for (const Widget& w : widgets) {
        const engine::Rect on = Intersection(w.rect, canvas);
        if (on.w < w.rect.w - 0.5f || on.h < w.rect.h - 0.5f)
            found.push_back(w.name + " leaves the screen: " + Describe(w.rect));
    }
    widgets.push_back({nullptr, "the page's menu corner", PageCorner(screen)});
    for (std::size_t i = 0; i < widgets.size(); ++i)
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const Widget& a = widgets[i];
            const Widget& b = widgets[j];
            if (Within(a.object, b.object) || Within(b.object, a.object)) continue;
            const engine::Rect both = Intersection(a.rect, b.rect);
            if (both.w > 0.5f && both.h > 0.5f)
                found.push_back(a.name + " " + Describe(a.rect) + " overlaps " + b.name + " " + Describe(b.rect));
        }
    return found;
}

TEST(HudLayoutTest, NothingOverlapsOrLeavesTheScreenAtFourShapes) {
    const ScreenCase screens[] = {{"4:3 tablet", {1024, 768, 2}},   {"4:3 window", {800, 600, 1}},
                                  {"16:9 desktop", {1280, 720, 1}}, {"16:9 phone", {667, 375, 2}},
                                  {"19.5:9 phone", {844, 390, 3}},  {"21:9 phone", {917, 393, 3}},
                                  {"21:9 desktop", {2560, 1080, 1}}};
    for (const ScreenCase& s : screens) {
        for (const Opened& situation : Situations()) {
            SCOPED_TRACE(std::string(s.name) + ", " + situation.name);
            GameFixture f;
            StartOn(f, s.screen);
            situation.open(f);
            EXPECT_EQ(Collisions(f.scene()), std::vector<std::string>{});
        }
    }
}

// A rect in the screen's CSS pixels.
engine::Rect Css(const engine::Scene& scene, const engine::Rect& logical) { return scene.screen().ToCss(logical); }

TEST(HudLayoutTest, OnAPhoneEveryTargetTakesAFingertipAndEveryTextCanBeRead) {
    constexpr float kFinger = 44, kSmallestText = 12, kRounding = 0.01f;
    const ScreenCase phones[] = {{"844x390", {844, 390, 3}}, {"667x375", {667, 375, 2}}, {"917x393", {917, 393, 3}}};
    engine::NullRenderer measure;
    for (const ScreenCase& phone : phones) {
        for (const Opened& situation : Situations()) {
            SCOPED_TRACE(std::string(phone.name) + ", " + situation.name);
            GameFixture f;
            StartOn(f, phone.screen);
            situation.open(f);
            const engine::Scene& scene = f.scene();
            std::vector<std::string> small;
            for (const Widget& w : ReachableWidgets(scene)) {
                const engine::Rect css = Css(scene, scene.ScreenRectOf(*w.object->ui()));
                if (css.w < kFinger - kRounding || css.h < kFinger - kRounding)
                    small.push_back(w.name + " " + Describe(css));
            }
            const float uiScale = scene.screen().uiScale;
            for (const float textScale : {1.0f, 1.25f, 1.5f})  // the player's text sizes
                for (const engine::Label* label : scene.FindObjectsOfType<engine::Label>()) {
                    if (label->text.empty() || scene.EffectiveAlpha(*label) <= 0.001f) continue;
                    const engine::Rect box = scene.ScreenRectOf(*label);
                    const int size =
                        label->LayOut(measure, label->text, {box.w, box.h}, uiScale * textScale, uiScale).pixelSize;
                    const float css = static_cast<float>(size) * scene.screen().cssPerLogical;
                    if (css < kSmallestText - kRounding)
                        small.push_back(label->gameObject().name + " type of " + std::to_string(css) + " px at " +
                                        std::to_string(textScale));
                }
            EXPECT_EQ(small, std::vector<std::string>{});
        }
    }
}

// The information tab's page, with the button to the farm's record at its right end,
// fits every shape beside the tabs, and the button takes a fingertip on a phone. (The
// page's title over the tabs, "Information", is measured with the other situations'.)
TEST(HudLayoutTest, TheInformationTabAndItsRecordButtonFitEveryShape) {
    const ScreenCase screens[] = {{"4:3 window", {800, 600, 1}},
                                  {"16:9 phone", {667, 375, 2}},
                                  {"19.5:9 phone", {844, 390, 3}},
                                  {"21:9 desktop", {2560, 1080, 1}}};
    for (const ScreenCase& s : screens) {
        SCOPED_TRACE(s.name);
        GameFixture f;
        StartOn(f, s.screen);
        f.Tap("Info Tab");
        f.RunSeconds(0.5f);
        EXPECT_EQ(Collisions(f.scene()), std::vector<std::string>{});
        const engine::GameObject* open = furrow::FindTappable(f.scene(), "Farm Record Open");
        ASSERT_NE(open, nullptr);
        const engine::Rect css = Css(f.scene(), f.scene().ScreenRectOf(*open->ui()));
        EXPECT_GE(css.h, 44 - 0.01f);
        EXPECT_GE(css.w, 44 - 0.01f);
    }
}

// A count stands under its slot's picture, never over it.
TEST(HudLayoutTest, SlotCountsLeaveTheirPicturesClear) {
    GameFixture f;
    int slots = 0;
    for (const engine::Label* count : f.scene().FindObjectsOfType<engine::Label>(true)) {
        const std::string& name = count->gameObject().name;
        if (name.size() < 6 || name.compare(name.size() - 6, 6, " Count") != 0) continue;
        const engine::GameObject& slot = *count->gameObject().transform.parent;
        const engine::GameObject* picture = nullptr;
        for (const engine::GameObject* child : slot.transform.children)
            if (child->GetComponent<engine::Icon>()) picture = child;
        ASSERT_NE(picture, nullptr) << name;
        SCOPED_TRACE(name);
        const engine::Rect both = Intersection(count->rect, picture->ui()->rect);
        EXPECT_TRUE(both.w <= 0 || both.h <= 0) << Describe(count->rect) << " over " << Describe(picture->ui()->rect);
        ++slots;
    }
    EXPECT_GE(slots, 6 + 15);  // the bag's tool slots and the storage slots at least
}

// Sixteen slots of a fingertip do not fit beside the tabs on a 667 px phone: the item
// slots go to a second row above the tools, where all nine fit.
TEST(HudLayoutTest, AFullBagWrapsItsItemsOnANarrowPhoneAndNotOnTheDesktop) {
    for (const auto& [screen, wraps] :
         {std::pair{engine::Screen{667, 375, 2}, true}, std::pair{engine::Screen{1280, 720, 1}, false}}) {
        SCOPED_TRACE(std::to_string(screen.width));
        GameFixture f;
        StartOn(f, screen);
        const engine::Scene& scene = f.scene();
        const engine::Rect tool = scene.ScreenRectOf(*furrow::FindTappable(scene, "Tool Slot 1")->ui());
        const engine::Rect first = scene.ScreenRectOf(*furrow::FindTappable(scene, "Item Slot 1")->ui());
        const engine::Rect last = scene.ScreenRectOf(*furrow::FindTappable(scene, "Item Slot 9")->ui());
        EXPECT_EQ(first.y + first.h <= tool.y, wraps);
        EXPECT_FLOAT_EQ(first.y, last.y) << "the nine item slots in one row";
        EXPECT_EQ(furrow::HudLayout::BagWraps(scene.screen().UiSize(), 9), wraps);
    }
}

}  // namespace
