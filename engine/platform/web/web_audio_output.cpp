/*
 * Feeds the mixer's sound to the browser by letting the page call back for blocks of frames. Start
 * opens the page side with a raw pointer to this object; the audio node then calls
 * furrow_audio_pull, which forwards to Pull, and the script splits the interleaved samples into
 * two channels. Stop must run before the object or its mixer goes away, and the destructor calls
 * it.
 */
#include "engine/platform/web/web_audio_output.hpp"

#include <emscripten.h>

#include <algorithm>

#include "engine/audio/mixer.hpp"

namespace engine {
namespace {

constexpr int kBlockFrames = 2048;  // about 46 ms at 44.1 kHz: a main-thread pull must not starve

// The page side: one audio context with a processing node that asks the game for
// frames. Without Web Audio the game plays on in silence.
EM_JS(void, furrow_audio_open, (void* output, int rate, int frames), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
        console.warn('furrow: no Web Audio; playing without sound');
        return;
    }
    var context;
    try {
        context = new Context({sampleRate: rate});
    } catch (e) {
        context = new Context();  // a browser that picks its own rate plays a little off pitch
    }
    var node = context.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = function(event) {
        var left = event.outputBuffer.getChannelData(0);
        var right = event.outputBuffer.getChannelData(1);
        // Pull returns a byte address and HEAPF32 is indexed in 4-byte floats, so address 4096
        // becomes index 1024.
        var at = _furrow_audio_pull(output, left.length) >> 2;
        for (var i = 0; i < left.length; i++) {
            left[i] = HEAPF32[at + 2 * i];
            right[i] = HEAPF32[at + 2 * i + 1];
        }
    };
    node.connect(context.destination);
    var touched = false;
    var resume = function() {
        touched = true;
        if (!document.hidden) context.resume();
    };
    ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function(kind) {
        window.addEventListener(kind, resume, true);
    });
    var visibility = function() {
        // Showing the page again resumes sound only if a gesture came before, since browsers hold
        // sound back until then.
        if (document.hidden) context.suspend();
        else if (touched) context.resume();
    };
    document.addEventListener('visibilitychange', visibility);
    Module.furrowAudio = {context: context, node: node, resume: resume, visibility: visibility};
});

EM_JS(void, furrow_audio_close, (), {
    var audio = Module.furrowAudio;
    if (!audio) return;
    ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function(kind) {
        // Removal matches only with the same function and capture flag as when adding, which is
        // why resume is kept on Module.
        window.removeEventListener(kind, audio.resume, true);
    });
    document.removeEventListener('visibilitychange', audio.visibility);
    audio.node.disconnect();
    audio.context.close();
    Module.furrowAudio = null;
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const float* furrow_audio_pull(void* output, int frames) {
    return static_cast<WebAudioOutput*>(output)->Pull(frames);
}

WebAudioOutput::~WebAudioOutput() { Stop(); }

void WebAudioOutput::Start(Mixer& mixer) {
    Stop();
    mixer_ = &mixer;
    furrow_audio_open(this, mixer.outputRate(), kBlockFrames);
}

void WebAudioOutput::Stop() {
    // mixer_ doubles as the started flag, so a second Stop does nothing.
    if (!mixer_) return;
    furrow_audio_close();
    mixer_ = nullptr;
}

const float* WebAudioOutput::Pull(int frames) {
    // Two floats per frame; the returned pointer holds until a later call has to grow the block.
    block_.resize(static_cast<std::size_t>(frames) * 2);
    if (mixer_) mixer_->Mix(block_.data(), frames);
    else std::fill(block_.begin(), block_.end(), 0.0f);
    return block_.data();
}

}  // namespace engine
