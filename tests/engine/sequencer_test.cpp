/*
 * Runs scripted sequences through the scene's frame loop and checks which steps have happened by
 * recording numbers in a vector. Together the tests fix how waits follow the time scale, when
 * conditions are polled, and what ends a sequence early.
 */
#include "engine/sequencer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

class Sequences : public furrow_test::EngineTest {};

// Marks 1, waits one second of game time, marks 2.
engine::Sequence OneSecondApart(std::vector<int>& steps) {
    engine::Sequence s;
    // The steps keep a reference to the vector, so it must outlive the sequence.
    s.Then([&steps] { steps.push_back(1); }).Wait(1).Then([&steps] { steps.push_back(2); });
    return s;
}

TEST_F(Sequences, SequenceWaitsInScaledTime) {
    auto& owner = Create("owner");
    std::vector<int> steps;
    engine.time.timeScale = 0.5f;
    scene().sequences().Start(owner.lifetime(), OneSecondApart(steps));
    EXPECT_EQ(steps, std::vector<int>{1});  // leading actions run at once
    RunFrames(118);                         // 1.97 s real, 0.98 s scaled
    EXPECT_EQ(steps, std::vector<int>{1});
    // 122 frames are 2.03 s real and 1.02 s scaled, just past the one-second wait.
    RunFrames(4);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(scene().sequences().count(), 0u);
}

TEST_F(Sequences, SequenceFrozenAtTimeScaleZeroAndWaitUntilPolls) {
    auto& owner = Create("owner");
    std::vector<int> steps;
    bool ready = false;
    engine::Sequence s;
    s.WaitUntil([&ready] { return ready; }).Then([&steps] { steps.push_back(1); });
    scene().sequences().Start(owner.lifetime(), std::move(s));
    // Zero scale stops timed waits from advancing, but conditions are still polled every frame, so
    // the step runs once ready is true.
    engine.time.timeScale = 0;
    RunFrames(3);
    EXPECT_TRUE(steps.empty());
    ready = true;
    RunFrame();
    EXPECT_EQ(steps, std::vector<int>{1});
}

TEST_F(Sequences, StoppedSequenceOrOneWhoseOwnerIsDestroyedRunsNoMoreSteps) {
    auto& stoppedOwner = Create("stopped owner");
    auto& doomedOwner = Create("doomed owner");
    std::vector<int> stopped;
    std::vector<int> doomed;
    auto& sequences = scene().sequences();
    const auto handle = sequences.Start(stoppedOwner.lifetime(), OneSecondApart(stopped));
    sequences.Start(doomedOwner.lifetime(), OneSecondApart(doomed));
    // Half a second: both are in mid-wait. The later 60 frames bring the total to 1.5 s, when step
    // 2 would otherwise have run.
    RunFrames(30);
    EXPECT_TRUE(sequences.Running(handle));
    sequences.Stop(handle);
    EXPECT_FALSE(sequences.Running(handle));
    scene().Destroy(doomedOwner);
    RunFrames(60);
    EXPECT_EQ(stopped, std::vector<int>{1});
    EXPECT_EQ(doomed, std::vector<int>{1});
    EXPECT_EQ(sequences.count(), 0u);
}

}  // namespace
