#pragma once

#include <cstdint>

namespace engine {

class Mixer;

// An SDL audio device fed by the mixer from SDL's audio thread. A machine without
// sound gets one line on stderr and a silent game, never a failure.
class SdlAudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the device at the mixer's rate and starts pulling from it; a second call
    // moves the device over to the new mixer.
    void Start(Mixer& mixer);
    // Stops pulling: after this returns the mixer is no longer touched.
    void Stop();
    bool playing() const { return device_ != 0; }

private:
    static void Pull(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    Mixer* mixer_ = nullptr;
};

}  // namespace engine
