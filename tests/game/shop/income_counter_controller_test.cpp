/*
 * Runs the income count-up one frame at a time against sums written straight into the box,
 * checking the integer counters and the label texts separately because the texts trail by a frame.
 * A count starts with AnimNextDay, moves through the stages numbered by flow, ends with the total,
 * and then reports finished. The tests share a small scene built by the fixture, so sums have to
 * be set before the frames that count them. Other tests cover resetting, emptied sums, very large
 * sums and ending the count early.
 */
#include "game/shop/income_counter_controller.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/label.hpp"
#include "game/items/shipping_box_data.hpp"
#include "tests/support/engine_fixture.hpp"

namespace furrow::test {
namespace {

// The counter on its own with its six labels, counting a box whose sums a test sets.
class IncomeCounterTest : public ::testing::Test, public furrow_test::EngineFixture {
protected:
    IncomeCounterTest() {
        LoadScene("Income", [this](engine::Scene& scene) {
            // Only the box's sums are read; the box itself stays asleep.
            engine::GameObject& boxObject = scene.CreateObject("ShippingBox");
            // Deactivated before the component is added, so the component never sits on an active
            // object.
            boxObject.SetActive(false);
            box = &boxObject.AddComponent<ShippingBoxData>();
            engine::GameObject& screen = scene.CreateObject("NextDayScreen");
            counter = &screen.AddComponent<IncomeCounterController>();
            counter->shippingBoxData = box;
            counter->growthRate = 10;
            // Holds the addresses of the label fields, so the loop can store a new label into each
            // one.
            engine::Label** labels[] = {&counter->cropsText,   &counter->produceText, &counter->mineText,
                                        &counter->fishingText, &counter->otherText,   &counter->totalText};
            for (engine::Label** label : labels)
                *label = &scene.CreateObject("label", &screen).AddComponent<engine::Label>();
        });
        RunFrame();
    }

    void SetSums(int crop, int produce, int mine, int fishing, int other) {
        box->cropSum = crop;
        box->produceSum = produce;
        box->mineSum = mine;
        box->fishingSum = fishing;
        box->otherSum = other;
        // Plain int addition: the five sums together must fit in an int, so a test using the
        // 32-bit maximum leaves the others at zero.
        box->allSum = crop + produce + mine + fishing + other;
    }
    // Same order as Labels(), with the total last, so expected arrays line up.
    std::array<int, 6> Counters() const {
        return {counter->crop, counter->produce, counter->mine, counter->fishing, counter->other, counter->total};
    }
    std::array<std::string, 6> Labels() const {
        return {counter->cropsText->text,   counter->produceText->text, counter->mineText->text,
                counter->fishingText->text, counter->otherText->text,   counter->totalText->text};
    }

    ShippingBoxData* box = nullptr;
    IncomeCounterController* counter = nullptr;
};

TEST_F(IncomeCounterTest, CountsOneCategoryAfterAnotherPassingEmptyOnesWithinTheFrame) {
    SetSums(120, 0, 45, 0, 0);
    counter->AnimNextDay();
    // Crops rise by the step over twelve frames; the labels lag one frame behind.
    for (int step = 1; step <= 12; ++step) {
        RunFrame();
        EXPECT_EQ(counter->crop, 10 * step);
        EXPECT_EQ(counter->cropsText->text, std::to_string(10 * (step - 1)));
    }
    // Crops already stand at 120, but the stage only moves on in the frame after its sum is
    // reached.
    EXPECT_EQ(counter->flow, 1);
    // The next frame passes produce over and starts the mine, 10..40 then 45.
    const int mineSteps[] = {10, 20, 30, 40, 45};
    // The first of these frames takes flow from 1 past the empty stage 2 to 3 and also makes the
    // first step. The last step is cut from 50 to 45.
    for (int expected : mineSteps) {
        RunFrame();
        EXPECT_EQ(counter->mine, expected);
        EXPECT_EQ(counter->flow, 3);
    }
    // Fishing and other are passed over; the total counts last, to 165.
    for (int step = 1; step <= 17; ++step) {
        // 165 in steps of 10 takes 17 frames, the last adding only 5. Reaching the total does not
        // finish the count yet.
        RunFrame();
        EXPECT_EQ(counter->total, std::min(10 * step, 165));
        EXPECT_FALSE(counter->finished());
    }
    // This extra frame marks the end and lets the total's label catch up from 160 to 165.
    RunFrame();
    EXPECT_TRUE(counter->finished());
    EXPECT_EQ(Counters(), (std::array<int, 6>{120, 0, 45, 0, 0, 165}));
    EXPECT_EQ(Labels(), (std::array<std::string, 6>{"120", "0", "45", "0", "0", "165"}));

    RunFrames(5);  // finished: the numbers stay
    EXPECT_EQ(Counters(), (std::array<int, 6>{120, 0, 45, 0, 0, 165}));
}

TEST_F(IncomeCounterTest, ADayWithoutSalesFinishesOnTheFirstFrameAndNothingCountsUntilStarted) {
    SetSums(0, 0, 0, 0, 0);
    RunFrames(3);
    EXPECT_EQ(counter->flow, 1) << "idle until the screen starts it";
    counter->AnimNextDay();
    // With every sum at zero, a single frame passes through all the stages, the total included.
    RunFrame();
    EXPECT_TRUE(counter->finished());
    EXPECT_EQ(Labels(), (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
}

TEST_F(IncomeCounterTest, ResetWhileCountingStopsAtZeroAndTheNextDayStartsFresh) {
    SetSums(30, 20, 0, 0, 5);
    counter->AnimNextDay();
    // Three frames bring crops to 30; the fourth moves on to produce, hence flow 2.
    RunFrames(4);
    ASSERT_EQ(counter->flow, 2);
    counter->resetIncomUI();
    RunFrames(3);
    EXPECT_EQ(Counters(), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Labels(), (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(counter->flow, 1);
    EXPECT_FALSE(counter->animsNextDay);

    counter->AnimNextDay();
    RunFrames(3);
    EXPECT_EQ(counter->crop, 30);
    EXPECT_EQ(counter->produce, 0) << "the stage after crops starts on the next frame";
}

TEST_F(IncomeCounterTest, SumsEmptiedUnderARunningCountStillLetItFinish) {
    SetSums(50, 0, 0, 0, 0);
    counter->AnimNextDay();
    RunFrames(2);
    ASSERT_EQ(counter->crop, 20);
    // The count compares with the box's current sums, not with values taken at the start. Crops at
    // 20 are no longer below their sum of 0, so the stage ends and the empty ones after it pass in
    // the same frame, leaving the counter at 20.
    SetSums(0, 0, 0, 0, 0);  // the day paid out before the count was done
    RunFrame();
    EXPECT_TRUE(counter->finished());
    EXPECT_EQ(counter->crop, 20);
}

// A sum too large for the authored step counts in bigger steps, reaching it within the
// frames a counter may take and never stepping past it, up to the 32-bit limit.
TEST_F(IncomeCounterTest, ALargeSumCountsInLargerStepsAndReachesItInTime) {
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    const int frames = static_cast<int>(IncomeCounterController::kMostFramesPerCount);
    for (const int sum : {301, 2000, 1000003, kMax}) {
        SCOPED_TRACE(sum);
        // A finished count keeps its numbers, so each sum needs a reset to start from zero.
        counter->resetIncomUI();
        SetSums(sum, 0, 0, 0, 0);
        box->allSum = sum;
        counter->AnimNextDay();
        int previous = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrame();
            // Each frame must make progress until the sum is reached; a stalled counter fails
            // here.
            EXPECT_TRUE(counter->crop > previous || counter->crop == sum) << counter->crop;
            EXPECT_LE(counter->crop, sum);
            previous = counter->crop;
        }
        EXPECT_EQ(counter->crop, sum);
        // The total equals the crops and needs up to the same number of frames, plus one to report
        // the end.
        RunFrames(frames + 1);
        EXPECT_TRUE(counter->finished());
        EXPECT_EQ(counter->total, sum);
    }
}

TEST_F(IncomeCounterTest, FinishingTheCountShowsEverySumAtOnce) {
    SetSums(5000, 40, 0, 700, 3);
    counter->AnimNextDay();
    RunFrames(2);
    counter->FinishCount();
    EXPECT_TRUE(counter->finished());
    // FinishCount ends the count at once, but the label texts are read only after another frame
    // has run.
    RunFrame();
    EXPECT_EQ(Labels(), (std::array<std::string, 6>{"5000", "40", "0", "700", "3", "5743"}));
}

}  // namespace
}  // namespace furrow::test
