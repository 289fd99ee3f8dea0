#pragma once

namespace engine {

// How often a platform draws: at most `frameRate` frames a second, on a schedule rather
// than "at least an interval after the last one", so that a rate the display does not
// divide evenly still averages out. The desktop loop sleeps until the next frame is due;
// the browser, whose display calls it at its own rate, skips the calls that come early.
class FramePacer {
public:
    static constexpr int kFullRate = 60;

    void SetFrameRate(int framesPerSecond);
    int frameRate() const { return frameRate_; }

    // Whether a frame may be drawn at `now` (monotonic seconds). A display frame may come
    // a fifth of an interval early and still count as on time.
    bool Due(double now) const;
    // Seconds from `now` until the next frame is due; 0 when it is due already.
    double WaitFrom(double now) const;
    // A frame was drawn at `now`: the next one is due an interval after the last due time,
    // or an interval from now when the schedule has drifted more than half an interval
    // away (a stall, or a display a little faster or slower than the rate).
    void Drew(double now);

private:
    double interval() const { return 1.0 / frameRate_; }

    int frameRate_ = kFullRate;
    double next_ = 0;  // when the next frame is due
};

}  // namespace engine
