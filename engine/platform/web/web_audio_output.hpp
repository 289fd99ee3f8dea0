#pragma once

#include <vector>

namespace engine {

class Mixer;

// Our mixer played through Web Audio: the page pulls blocks of frames from it on the
// main thread and queues them for an audio worklet (a script processor where the page
// has no worklets). Browsers keep sound off until the player first touches the page, so the
// output starts silent and resumes on the first touch, click or key; it pauses while
// the page is hidden and goes on when it shows again.
class WebAudioOutput {
public:
    WebAudioOutput() = default;
    ~WebAudioOutput();
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    void Start(Mixer& mixer);
    void Stop();

    // Mixes `frames` stereo frames and returns where they are; called by the page.
    const float* Pull(int frames);

private:
    Mixer* mixer_ = nullptr;
    std::vector<float> block_;
};

}  // namespace engine
