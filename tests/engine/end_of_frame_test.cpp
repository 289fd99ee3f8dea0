/*
 * Queues work for the end of a frame and checks its place among updates and destructions, and what
 * happens when its owner is gone. Each piece of work is tied to a lifetime and writes to the
 * fixture's log, whose order is the evidence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/engine_fixture.hpp"

namespace {

using furrow_test::EngineTest;

// Records when it updates, so the test can see where end-of-frame work falls.
struct Recorder : engine::Component {
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("update"); }
};

class EndOfFrameTest : public EngineTest {
protected:
    std::vector<std::string> log;
};

TEST_F(EndOfFrameTest, RunsOnceAfterTheUpdatesOfItsFrame) {
    auto& recorder = Create("Recorder").AddComponent<Recorder>();
    recorder.log = &log;
    // The log pointer is set before this, as the first Update writes through it.
    RunFrame();  // starts the recorder
    log.clear();
    scene().RunAtEndOfFrame(recorder.lifetime(), [this] { log.push_back("end of frame"); });
    RunFrame();
    // A second frame shows that the work is used up: only another update is logged.
    RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "end of frame", "update"}));
}

TEST_F(EndOfFrameTest, RunsBeforeTheFramesDestructionsAndNotForAnOwnerAlreadyGone) {
    engine::GameObject& owner = Create("Owner");
    const engine::Lifetime& ownerLife = owner.AddComponent<engine::Component>().lifetime();
    // Destroyed this frame: the owner is still there when the frame's own work runs.
    scene().Destroy(owner);
    scene().RunAtEndOfFrame(ownerLife, [this] { log.push_back("owner still there"); });
    RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"owner still there"}));
}

TEST_F(EndOfFrameTest, WorkOfAGoneOwnerIsDroppedAndWorkQueuedFromWorkWaitsAFrame) {
    engine::Lifetime keeper;
    {
        engine::Lifetime gone;
        // The lifetime ends with the block, before any frame runs, so this work must never be
        // called.
        scene().RunAtEndOfFrame(gone, [this] { log.push_back("dropped"); });
    }
    scene().RunAtEndOfFrame(keeper, [this, &keeper] {
        log.push_back("first");
        // Work queued by running work goes to the next frame; otherwise work that queues itself
        // again could keep one frame from ending.
        scene().RunAtEndOfFrame(keeper, [this] { log.push_back("second"); });
    });
    RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
