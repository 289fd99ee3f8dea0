/*
 * Drives the real game into one refused action after another and checks that the player gets a
 * single-line notice and nothing else changes. A table holds the cases: each one sets up its
 * situation, then names the object to tap and the notice to expect. One parameterised test runs
 * every row against a fresh game, comparing a snapshot of the kept state before and after the tap
 * and then checking the text, the sound and the fit of the line. Three further tests cover how one
 * notice replaces another, the silence after taps that work, and where the strip lies on the
 * screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/furrow/state_report.hpp"
#include "engine/ui/label.hpp"
#include "engine/platform/null/null_renderer.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_list.hpp"
#include "game/activities/cave_block_controller.hpp"
#include "game/activities/fishing_rod_controller.hpp"
#include "game/farming/dirt_controller.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/shop/shop_content_controller.hpp"
#include "game/ui/hud_notice.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/game/livestock/livestock_fixture.hpp"

namespace {

using furrow_test::LivestockFixture;

// The real game, walked to wherever a refusal happens; the notice is read off the HUD.
class RefusalFixture : public LivestockFixture {
public:
    // Looked up afresh on each call and dereferenced straight away, so the scene must hold a
    // UIController.
    furrow::UIController& hud() { return *scene().FindObjectOfType<furrow::UIController>(); }
    // The name must belong to a tappable object that carries a DirtController, since both lookups
    // are dereferenced without a check.
    furrow::DirtController& Plot(const std::string& name) {
        return *furrow::FindTappable(scene(), name)->GetComponent<furrow::DirtController>();
    }
    // Plot 1 of block A tilled (sunny) and, when `seeds` names a seed bag, sown with it.
    void Prepare(const std::string& seeds = "") {
        // Tilling goes through a real tap with the hoe, so the plot reaches its state the way it
        // does in play. Weather that should affect the tilling has to be set before this call.
        Hold("Hoe");
        Tap("Block A Plot 1");
        if (!seeds.empty()) {
            Hold(seeds);
            // The stock is written through toolEquip, so it has to follow Hold, which puts the
            // seed bag in the hand.
            game().toolEquip->seedStock = 5;
            Tap("Block A Plot 1");
        }
        // The helper ends with an empty hand. A case about a tool must therefore call Hold after
        // Prepare, while a case about the bare hand needs nothing more.
        game().toolEquip = nullptr;
    }
    // Plot 1 sown with turnips, watered today, and `days` from ripe.
    void WateredTurnipDaysFromRipe(int days) {
        // Prepare leaves the hand empty, so the can is taken up after it, filled, used once and
        // put away again.
        Prepare("Turnip Seeds");
        Hold("Watering Can");
        game().toolEquip->waterStock = 10;
        Tap("Block A Plot 1");
        game().toolEquip = nullptr;
        // Growth is set last, once the plot is sown and watered. With a harvestAge of 5, for
        // example, days = 2 gives dayGrow 3 and days = 0 gives 5, which is a ripe crop.
        Plot("Block A Plot 1").dayGrow = Plot("Block A Plot 1").harvestAge - days;
    }
    // Taps the names in order, so each must be within reach once the one before it has been
    // tapped: "Farm House Door" comes before "Tool Box", which is indoors. The second after each
    // tap gives the move or the opening time to finish.
    void Walk(const std::vector<std::string>& places) {
        for (const std::string& place : places) {
            Tap(place);
            RunSeconds(1);
        }
    }
    // Picks a block by what it holds instead of by a fixed name. A generateFloor other than 0
    // counts as a rock, and blocks with stairs are passed over in both searches.
    std::string FirstCaveBlock(bool withRock) {
        for (furrow::CaveBlockController* block : scene().FindObjectsOfType<furrow::CaveBlockController>())
            if ((block->generateFloor != 0) == withRock && !block->stairs) return block->gameObject().name;
        // Records a failure without ending the test, so the cause is reported even though the test
        // goes on with an empty name.
        ADD_FAILURE() << "no cave block " << (withRock ? "with" : "without") << " a rock";
        return "";
    }
    // Read by the cases after they have walked through a shop door, and where the numbers matter,
    // after they have chosen an item.
    furrow::ShopContentController& OpenShop() { return *hud().shopContentController; }

    // What a refusal must leave as it was: the goods, the money, the farm and the animals.
    nlohmann::json Kept() {
        // The report is built anew on each call, so two calls give independent snapshots that can
        // be compared as JSON.
        nlohmann::json state = furrow::BuildStateReport(engine());
        nlohmann::json kept;
        // Only these parts of the report are compared, so things that may change on a refusal,
        // such as the notice itself, do not fail the test. A key missing from the report would
        // read as null in both snapshots and compare equal, so the names must match the report's.
        for (const char* key :
             {"money", "bag", "toolEquip", "toolBox", "shelf", "shippingBox", "farm", "livestock", "location"})
            kept[key] = state[key];
        return kept;
    }
};

// One row of the table. The test calls setUp first, then tap, then notice, so the last two can
// read what setUp has built.
struct RefusalCase {
    // Also becomes the test's name once everything but letters and digits is dropped, so two rows
    // must differ in more than spaces or punctuation.
    const char* what;
    std::function<void(RefusalFixture&)> setUp;
    // The tapped object's name; some are found only once the scene is set up.
    std::function<std::string(RefusalFixture&)> tap;
    // The notice; some carry the content's own numbers.
    std::function<std::string(RefusalFixture&)> notice;
    bool alertInstead = false;  // the refusal's own alert sounds, so the notice adds none
};

// Keeps the pointer and not a copy of the text, so the argument must outlive the table. String
// literals do.
auto Named(const char* name) {
    return [name](RefusalFixture&) { return std::string(name); };
}

// For notices with fixed wording. A notice built from the game's numbers needs a function of its
// own, as in the house upgrade row.
auto Says(const char* text) {
    return [text](RefusalFixture&) { return std::string(text); };
}

auto Plot1 = Named("Block A Plot 1");

// For refusals that the game's starting state already produces.
void Nothing(RefusalFixture&) {}

// A row that leaves out the last value expects the notice sound. Within a setUp the order matters:
// state that a place shows is mostly set before walking there, and a tool is taken up after
// Prepare, which empties the hand.
const std::vector<RefusalCase>& Cases() {
    static const std::vector<RefusalCase> cases = {
        // ---- the farm
        {"hammer on a crop",
         [](RefusalFixture& f) {
             f.Prepare("Turnip Seeds");
             f.Hold("Hammer");
         },
         Plot1, Says("The hammer flattens empty soil")},
        {"hammer on flat soil", [](RefusalFixture& f) { f.Hold("Hammer"); }, Plot1, Says("This soil is flat already")},
        {"empty hand on a crop not watered today", [](RefusalFixture& f) { f.Prepare("Turnip Seeds"); }, Plot1,
         Says("Turnip: needs water today")},
        {"empty hand on a watered crop two days from ripe", [](RefusalFixture& f) { f.WateredTurnipDaysFromRipe(2); },
         Plot1, Says("Turnip: ripe in 2 days")},
        {"the watering can on a ripe crop",
         [](RefusalFixture& f) {
             f.WateredTurnipDaysFromRipe(0);
             f.Hold("Watering Can");
             // Water in the can rules out the refusal for an empty one, leaving the ripe crop as
             // the reason.
             f.game().toolEquip->waterStock = 10;
         },
         Plot1, Says("Put the Watering Can away to harvest: tap the hand slot")},
        {"seeds on a ripe crop",
         [](RefusalFixture& f) {
             f.WateredTurnipDaysFromRipe(0);
             f.Hold("Sweet Potato Seeds");
             f.game().toolEquip->seedStock = 3;
         },
         Plot1, Says("Put the Sweet Potato Seeds away to harvest: tap the hand slot")},
        {"empty hand on a watered crop ripe tomorrow", [](RefusalFixture& f) { f.WateredTurnipDaysFromRipe(1); }, Plot1,
         Says("Turnip: ripe tomorrow")},
        {"empty hand on a crop out of its season",
         [](RefusalFixture& f) {
             f.Prepare("Turnip Seeds");
             // The season turns after sowing, because the crop must already stand in the soil when
             // its season ends.
             f.game().season = "Summer";
         },
         Plot1, Says("Turnip withered: clear it with the sickle")},
        {"empty hand on flat soil", Nothing, Plot1, Says("Till the soil with the hoe, then sow seeds")},
        {"empty hand on tilled soil", [](RefusalFixture& f) { f.Prepare(); }, Plot1,
         Says("Pick a seed bag to sow this soil")},
        {"hoe on tilled soil",
         [](RefusalFixture& f) {
             f.Prepare();
             f.Hold("Hoe");
         },
         Plot1, Says("Already tilled: sow it with a seed bag")},
        {"hoe in the snow",
         [](RefusalFixture& f) {
             // No Prepare here: the plot has to be untilled, and the hoe's first stroke is the
             // refusal under test.
             f.game().weather = "Snowy";
             f.Hold("Hoe");
         },
         Plot1, Says("The ground is frozen: no tilling in snow")},
        {"empty can",
         [](RefusalFixture& f) {
             f.Prepare();
             f.Hold("Watering Can");
             f.game().toolEquip->waterStock = 0;
         },
         Plot1, Says("The can is empty: fill it at the pond"), true},
        {"can on flat soil",
         [](RefusalFixture& f) {
             f.Hold("Watering Can");
             f.game().toolEquip->waterStock = 10;
         },
         Plot1, Says("Till the soil with the hoe before watering")},
        {"can on watered soil",
         [](RefusalFixture& f) {
             // Rain is set before the plot is tilled and nobody waters it by hand, so the soil
             // counts as watered through the weather alone.
             f.game().weather = "Rainy";
             f.Prepare();
             f.Hold("Watering Can");
             f.game().toolEquip->waterStock = 10;
         },
         Plot1, Says("Already watered today")},
        {"seeds on a crop",
         [](RefusalFixture& f) {
             f.Prepare("Turnip Seeds");
             f.Hold("Potato Seeds");
             f.game().toolEquip->seedStock = 3;
         },
         Plot1, Says("Something is growing here already")},
        {"seeds on flat soil",
         [](RefusalFixture& f) {
             f.Hold("Turnip Seeds");
             f.game().toolEquip->seedStock = 3;
         },
         Plot1, Says("Till the soil with the hoe before sowing")},
        {"an empty seed bag on tilled soil",
         [](RefusalFixture& f) {
             f.Prepare();
             f.Hold("Turnip Seeds");
             f.game().toolEquip->seedStock = 0;  // only a damaged save holds one
         },
         Plot1, Says("No Turnip Seeds left in the bag")},
        {"sickle on an empty plot", [](RefusalFixture& f) { f.Hold("Sickle"); }, Plot1, Says("Nothing to clear here")},
        {"another tool on a plot", [](RefusalFixture& f) { f.Hold("Axe"); }, Plot1,
         Says("The Axe is no use on the soil")},
        {"a locked farm block", Nothing, Named("Block C Lock"), Says("Buy this land at the carpenter")},
        {"the tree without the axe", [](RefusalFixture& f) { f.Hold("Hoe"); }, Named("Farm Oak"),
         Says("This tree needs the axe from the tool box")},
        {"the pond with an empty hand", Nothing, Named("Farm Pond"), Says("Take the watering can to fill it here")},
        // ---- the bag and the hand
        {"an empty tool slot with a tool in hand", [](RefusalFixture& f) { f.Hold("Axe"); }, Named("Tool Slot 6"),
         Says("Tap the hand slot to put the Axe away")},
        {"putting a tool away with every tool slot taken",
         [](RefusalFixture& f) {
             f.Hold("Axe");
             furrow::Tools* rod = nullptr;
             for (furrow::Tools* tool : furrow::ItemToolDataBase::buat->tools)
                 if (tool->name == "Fishing Rod") rod = tool;
             // Slots count from 0 here and from 1 in the object names, so index 5 is "Tool Slot
             // 6", the one the row above taps as empty. Filling it leaves the axe nowhere to go.
             f.bag().SetToolSlot(5, rod, 0);
         },
         Named("Hand Slot"), Says("No free tool slot: store a tool in the tool box first")},
        // ---- storage
        {"a tool into a full tool box",
         [](RefusalFixture& f) {
             // Filled with a tool the bag does not hold, so nothing merges.
             furrow::ToolBoxData& box = *f.game().toolBoxData;
             furrow::Tools* milker = nullptr;
             for (furrow::Tools* tool : furrow::ItemToolDataBase::buat->tools)
                 if (tool->name == "Milker") milker = tool;
             // Only the free slots are filled, so tools already stored stay where they are.
             for (std::size_t i = 0; i < furrow::ToolBoxData::kSlots; ++i)
                 if (!box.toolSlot[i]) box.toolSlot[i] = milker;
             f.Walk({"Farm House Door", "Tool Box"});
         },
         Named("Tool Slot 1"), Says("The tool box is full: take a tool out first")},
        {"an item tapped while the tool box is open",
         [](RefusalFixture& f) {
             f.bag().AddItem(*f.ItemNamed("Turnip"));
             f.Walk({"Farm House Door", "Tool Box"});
         },
         Named("Item Slot 1"), Says("The tool box keeps tools only")},
        {"a crop onto the shelf",
         [](RefusalFixture& f) {
             f.bag().AddItem(*f.ItemNamed("Turnip"));
             f.Walk({"Farm House Door", "Shelf"});
         },
         Named("Item Slot 1"), Says("Only wild finds and ores go on the shelf")},
        {"a new kind of goods into a full shipping box",
         [](RefusalFixture& f) {
             furrow::ShippingBoxData& box = *f.game().shippingBoxData;
             const auto& items = furrow::ItemToolDataBase::buat->items;
             std::size_t slot = 0;
             for (furrow::Item* item : items)
                 if (item->name != "Turnip" && slot < furrow::ItemContainer::kSlots) {
                     // Each slot gets a different kind of goods with a stock of 1, and Turnip is
                     // left out, so the turnip can neither join a stack nor find a free slot. This
                     // needs at least kSlots other kinds in the item list.
                     box.itemSlot[slot] = item;
                     box.stockSlot[slot++] = 1;
                 }
             f.bag().AddItem(*f.ItemNamed("Turnip"));
             f.Walk({"Shipping Box"});
         },
         Named("Item Slot 1"), Says("The shipping box has no room for Turnip")},
        {"goods in the shipping box",
         [](RefusalFixture& f) {
             f.bag().AddItem(*f.ItemNamed("Turnip"));
             f.Walk({"Shipping Box"});
             // This first tap succeeds and moves the turnip into the box. It belongs to the
             // set-up, before the snapshot, and the refused tap is the one that tries to take the
             // turnip back.
             f.Tap("Item Slot 1");
         },
         Named("Storage Slot 1"), Says("Shipped goods are paid for in the morning")},
        {"goods on the shelf",
         [](RefusalFixture& f) {
             // Stone, since the shelf turns crops away, as the turnip row shows.
             f.bag().AddItem(*f.ItemNamed("Stone"));
             f.Walk({"Farm House Door", "Shelf"});
             f.Tap("Item Slot 1");
         },
         Named("Storage Slot 1"), Says("What is on the shelf stays there")},
        // ---- livestock
        {"an empty stall", [](RefusalFixture& f) { f.Enter("Barn"); }, Named("Barn Cow 1"),
         Says("Empty stall: buy a cow at the Poultry shop")},
        {"a cow with an empty hand",
         [](RefusalFixture& f) {
             // One cow is enough to fill the stall that the row above finds empty.
             f.livestock().cow = 1;
             f.Enter("Barn");
         },
         Named("Barn Cow 1"), Says("Take the brush to care for the cow")},
        {"the milker before the brush",
         [](RefusalFixture& f) {
             f.livestock().chicken = 1;
             f.Enter("Coop");
             f.Hold("Milker");
         },
         Named("Coop Chicken 1"), Says("Brush the chicken before you use the milker")},
        {"the milker twice a day",
         [](RefusalFixture& f) {
             f.livestock().cow = 1;
             f.Enter("Barn");
             // Index 0 is the animal named "Barn Cow 1". The brush flag must be set as well as the
             // milking flag, or the refusal would be the one that asks for the brush first.
             f.Slot("Cow", 0).brush = true;
             f.Slot("Cow", 0).milking = true;
             f.Hold("Milker");
         },
         Named("Barn Cow 1"), Says("You have collected from this cow today")},
        {"the brush on a cow cared for today",
         [](RefusalFixture& f) {
             f.livestock().cow = 1;
             f.Enter("Barn");
             f.Slot("Cow", 0).brush = true;
             f.Hold("Brush");
         },
         Named("Barn Cow 1"), Says("This cow is cared for today: try the milker")},
        {"a barn balloon with no grass", [](RefusalFixture& f) { f.Enter("Barn"); }, Named("Barn Balloon 1"),
         Says("No grass left: buy some at the Poultry shop")},
        {"a coop balloon with no fodder", [](RefusalFixture& f) { f.Enter("Coop"); }, Named("Coop Balloon 2"),
         Says("No fodder left: buy some at the Poultry shop")},
        // ---- fishing and the cave
        {"the fishing spot without the rod",
         [](RefusalFixture& f) {
             f.Hold("Hoe");
             f.Walk({"Lane To Forest", "Path To Beach"});
         },
         Named("Fishing Spot"), Says("Fish here with the rod from the tool box")},
        {"a strike just after the bite got away",
         [](RefusalFixture& f) {
             f.Hold("Fishing Rod");
             f.Walk({"Lane To Forest", "Path To Beach", "Fishing Spot"});
             // Frames run until hook turns true and then until it turns false again, so the wait
             // follows the bite however long it takes to come.
             auto* rod = f.scene().FindObjectOfType<furrow::FishingRodController>();
             while (!rod->hook) f.RunFrame();
             while (rod->hook) f.RunFrame();
             // Half a second puts the strike shortly after the bite has ended, while the game
             // still answers it as a late one.
             f.RunSeconds(0.5f);
         },
         Named("Fishing Reel Area"), Says("Too late: the fish got away. Strike when the ! shows")},
        {"a rock without the hammer",
         [](RefusalFixture& f) {
             // The walk has to come first, because the block to tap is searched for among those in
             // the cave.
             f.Walk({"Lane To Forest", "Cave Entrance"});
         },
         [](RefusalFixture& f) { return f.FirstCaveBlock(true); }, Says("Break the rock with the hammer")},
        {"open earth with the hammer",
         [](RefusalFixture& f) {
             f.Walk({"Lane To Forest", "Cave Entrance"});
             f.Hold("Hammer");
         },
         [](RefusalFixture& f) { return f.FirstCaveBlock(false); }, Says("Dig here with the hoe")},
        // ---- shops
        {"Buy with nothing chosen",
         [](RefusalFixture& f) {
             f.Walk({"Road To Town", "General Store Door"});
         },
         Named("Shop Buy"), Says("Pick something from the list first")},
        {"more than one cow at once",
         [](RefusalFixture& f) {
             f.Walk({"Road To Town", "Poultry Door"});
             f.Tap("Poultry Cow");
         },
         Named("Shop Plus"), Says("One at a time")},
        {"more goods than a purchase holds",
         [](RefusalFixture& f) {
             f.Walk({"Road To Town", "General Store Door"});
             f.Tap("General Store Item 1");
             // Starting from the limit makes the next plus the first one over it, without tapping
             // up to it. The expected text names 99, so it has to change together with maxBuy.
             f.OpenShop().sumBuy = f.OpenShop().maxBuy;
         },
         Named("Shop Plus"), Says("At most 99 at once")},
        {"a fourth cow",
         [](RefusalFixture& f) {
             f.livestock().cow = 3;
             // Ample money keeps the price from being the reason for the refusal, so only the full
             // barn is left.
             f.game().money = 100000;
             f.Walk({"Road To Town", "Poultry Door"});
             f.Tap("Poultry Cow");
         },
         Named("Shop Buy"), Says("The barn is full: it holds three cows"), true},
        {"a fourth chicken",
         [](RefusalFixture& f) {
             f.livestock().chicken = 3;
             f.game().money = 100000;
             f.Walk({"Road To Town", "Poultry Door"});
             f.Tap("Poultry Chicken");
         },
         Named("Shop Buy"), Says("The coop is full: it holds three chickens"), true},
        {"the house without its materials",
         [](RefusalFixture& f) {
             f.game().money = 1000000;
             f.Walk({"Road To Town", "Carpenter Door"});
             f.Tap("Carpenter House Upgrade");
         },
         Named("Shop Buy"),
         [](RefusalFixture& f) {
             // Read after setUp has chosen the upgrade, so the sums are those of the chosen item.
             // Sums of 200 and 100, for example, would give "Put 200 lumber and 100 stone on the
             // shelf first".
             const furrow::ShopContentController& shop = f.OpenShop();
             return "Put " + std::to_string(shop.sumRequire1) + " lumber and " + std::to_string(shop.sumRequire2) +
                    " stone on the shelf first";
         },
         true},
    };
    return cases;
}

// Holds no state of its own. The game lives in a fixture that each test creates locally, so no
// case sees what another one did.
class RefusalNoticeTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalNoticeTest, ARefusedTapDoesNothingButSaysWhyAndWhatToDo) {
    const RefusalCase& c = GetParam();
    RefusalFixture f;
    c.setUp(f);
    // Both texts are worked out before the tap, so they describe the situation the player faces
    // and not its outcome.
    const std::string target = c.tap(f);
    const std::string notice = c.notice(f);
    // One frame lets the set-up take effect, and the recorded output is then drained so that
    // sounds from the set-up are not counted with those of the refused tap.
    f.RunFrame();
    f.Drain();
    // Taken last before the tap, so a difference found afterwards comes from the tap.
    const nlohmann::json before = f.Kept();

    f.Tap(target);

    EXPECT_EQ(f.Kept(), before) << "a refusal changes nothing";
    EXPECT_TRUE(f.hud().messagePanel->gameObject().activeSelf());
    EXPECT_EQ(f.hud().messageText->text, notice);
    const std::vector<std::string> sounds = f.Sounds();
    const auto heard = [&](const char* clip) { return std::count(sounds.begin(), sounds.end(), clip); };
    // Exactly one sound answers a refusal: either the notice's or, where alertInstead is set, the
    // alert. Rows without the flag do not check for alerts.
    EXPECT_EQ(heard("sfx/notice"), c.alertInstead ? 0 : 1);
    if (c.alertInstead) {
        EXPECT_EQ(heard("sfx/alert"), 1);
    }
    // One short line: 64 characters is about 770 px at the strip's 22 px font, inside
    // the strip even with the longest crop, tool or item names.
    EXPECT_EQ(notice.find('\n'), std::string::npos);
    // The size is counted in bytes, which equals the number of characters as long as the notices
    // stay plain ASCII.
    EXPECT_LE(notice.size(), 64u);
    const engine::Label& strip = *f.hud().messageText;
    engine::NullRenderer measure;
    // Lays the text out in the strip's own width and height. Text equal to the notice means no
    // line break was put in, and a pixel size equal to fontSize means it was not shrunk to fit.
    const engine::Label::Layout shown = strip.LayOut(measure, notice, {strip.rect.w, strip.rect.h});
    EXPECT_EQ(shown.text, notice) << "on one line";
    EXPECT_EQ(shown.pixelSize, strip.fontSize) << "at the strip's full size";
}

// Makes one test of each row, so a failure names the refusal that went wrong.
INSTANTIATE_TEST_SUITE_P(EveryRefusal, RefusalNoticeTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "hammer on a crop" becomes "hammeronacrop". The cast is
                             // needed because isalnum is undefined for negative char values.
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// A plain TEST, so it does not use the class of the same name. The table's tests are listed apart
// from it under the EveryRefusal prefix.
TEST(RefusalNoticeTest, ANewNoticeReplacesTheOneShownAndEachFadesAway) {
    RefusalFixture f;
    f.Hold("Hammer");
    f.Tap("Block A Plot 1");
    EXPECT_EQ(f.hud().messageText->text, "This soil is flat already");
    f.Tap("Block C Lock");
    EXPECT_EQ(f.hud().messageText->text, "Buy this land at the carpenter");
    // The first notice's time is not the second's: the second stays its whole time.
    f.RunSeconds(furrow::HudNotice::kShownSeconds - 0.2f);
    EXPECT_TRUE(f.hud().messagePanel->gameObject().activeSelf());
    // Together with the wait above this ends 1.3 seconds past kShownSeconds. If that were 3
    // seconds, the panel would be checked as still shown at 2.8 and as gone at 4.3.
    f.RunSeconds(1.5f);
    EXPECT_FALSE(f.hud().messagePanel->gameObject().activeSelf());
}

// Work that changes something is not answered with a notice.
TEST(RefusalNoticeTest, ATapThatWorksShowsNoNotice) {
    // One plot goes through a full round, each tool working on what the last one left: tilled,
    // sown, cleared, flattened. The order matters, since the hammer is refused while a crop stands
    // and the sickle is refused on an empty plot.
    RefusalFixture f;
    f.Hold("Hoe");
    f.Tap("Block A Plot 1");
    f.Hold("Turnip Seeds");
    f.game().toolEquip->seedStock = 5;
    f.Tap("Block A Plot 1");
    f.Hold("Sickle");
    f.Tap("Block A Plot 1");
    f.Hold("Hammer");
    f.Tap("Block A Plot 1");
    EXPECT_FALSE(f.hud().messagePanel->gameObject().activeSelf());
    const std::vector<std::string> sounds = f.Sounds();
    // The panel only shows how things stand at the end. The sounds are not drained in between, so
    // this count covers all four taps.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfx/notice"), 0);
}

// The notice strip sits between the panels and the bag, so it never hides a button; with
// a shop open it goes under the shop's panel, over the bag the shop covers.
TEST(RefusalNoticeTest, TheNoticeStripLeavesTheBagAndThePanelsClear) {
    RefusalFixture f;
    furrow::UIController& hud = f.hud();
    engine::Scene& scene = f.scene();
    // The panels are switched on directly, as only their places matter here and no refusal is
    // needed. The frame that follows lets the layout settle before it is measured.
    hud.messagePanel->gameObject().SetActive(true);
    hud.storageCanvas->gameObject().SetActive(true);
    f.RunFrame();
    const engine::Rect notice = scene.ScreenRectOf(*hud.messagePanel);
    const engine::Rect storage = scene.ScreenRectOf(*hud.storageCanvas);
    // Y grows downwards, so the strip's bottom edge must not pass the bag's top. With storage
    // ending at 500 and the bag starting at 560, for example, a strip from 510 to 550 passes both
    // checks.
    EXPECT_LE(notice.y + notice.h, scene.ScreenRectOf(*hud.bagCanvas).y);
    EXPECT_GE(notice.y, storage.y + storage.h);

    hud.storageCanvas->gameObject().SetActive(false);
    // The shop counts as open through interactable, not through its object being active, and the
    // strip takes its other place in the next frame.
    hud.shopCanvas->interactable = true;
    f.RunFrame();
    const engine::Rect belowShop = scene.ScreenRectOf(*hud.messagePanel);
    const engine::Rect list = scene.ScreenRectOf(*scene.Find("Shop List")->GetComponent<engine::ScrollList>());
    const engine::Rect shop = scene.ScreenRectOf(*hud.shopCanvas);
    // The panel and its list are measured separately, so the strip has to clear the lower edge of
    // both.
    EXPECT_GE(belowShop.y, shop.y + shop.h);
    EXPECT_GE(belowShop.y, list.y + list.h);
    // Moving down must not push the strip off the screen, so its bottom edge has to stay within
    // the canvas height.
    EXPECT_LE(belowShop.y + belowShop.h, scene.screen().canvas.y);
}

}  // namespace
