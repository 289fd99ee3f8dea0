#pragma once

namespace engine {

// Turns the real time between drawn frames into whole game steps of a fixed length, so
// that rules which run once a step (a velocity added each step, a count-up, a clock
// tick) go at the same pace whatever the display draws at: a frame of a 30 Hz display
// runs two steps, one of a 120 Hz display runs a step every other frame. What is left
// over carries into the next frame.
class FixedStep {
public:
    static constexpr double kSeconds = 1.0 / 60;

    // The steps a frame `realSeconds` long runs. Frames come a little early or late
    // (timer jitter): a step is taken once all but a small part of it has built up,
    // and the debt carries, so the long-run rate stays exact.
    int Take(double realSeconds) {
        constexpr double kEarly = kSeconds / 8;
        pending_ += realSeconds;
        int steps = 0;
        while (pending_ >= kSeconds - kEarly) {
            pending_ -= kSeconds;
            ++steps;
        }
        return steps;
    }

private:
    double pending_ = 0;  // real seconds not yet stepped (a little below 0 after an early step)
};

}  // namespace engine
