#include "engine/platform/sdl/sdl_audio_output.hpp"

#include <SDL.h>

#include <cstdio>

#include "engine/audio/mixer.hpp"

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr Uint16 kBufferFrames = 1024;  // about 23 ms at 44.1 kHz

void ReportNoSound() { std::fprintf(stderr, "furrow: no audio device (%s); playing without sound\n", SDL_GetError()); }

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
    Stop();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Start(Mixer& mixer) {
    Stop();
    if (!subsystemStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return ReportNoSound();
        subsystemStarted_ = true;
    }
    // No format changes allowed: SDL converts to whatever the hardware wants, so the
    // mixer always gets float stereo at its own rate and never has to resample.
    SDL_AudioSpec want{};
    want.freq = mixer.outputRate();
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioOutput::Pull;
    want.userdata = this;
    mixer_ = &mixer;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        mixer_ = nullptr;
        return ReportNoSound();
    }
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioOutput::Stop() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a callback in progress to finish
    device_ = 0;
    mixer_ = nullptr;
}

void SdlAudioOutput::Pull(void* self, std::uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    output->mixer_->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(kChannels * sizeof(float)));
}

}  // namespace engine
