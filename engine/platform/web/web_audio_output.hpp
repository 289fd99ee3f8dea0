#pragma once

#include <vector>

namespace engine {

class Mixer;

// Our mixer played through Web Audio: the page pulls blocks of frames from it on the
// main thread and queues them for an audio worklet (a script processor where the page
// has no worklets). Browsers keep sound off until the player first touches the page, so the
// output starts silent and resumes on the first touch, click or key; it pauses while
// the page is hidden or the game is held behind a cover, and goes on when both are over.
class WebAudioOutput {
public:
    WebAudioOutput() = default;
    ~WebAudioOutput();
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    void Start(Mixer& mixer);
    void Stop();
    // Suspends or resumes the output as the page is now; the page's own events (a touch,
    // the tab hidden or shown) call it as well, but a cover comes and goes without one.
    void FollowPage();

    // Mixes `frames` stereo frames and returns where they are; called by the page.
    const float* Pull(int frames);

private:
    Mixer* mixer_ = nullptr;
    std::vector<float> block_;
};

}  // namespace engine
