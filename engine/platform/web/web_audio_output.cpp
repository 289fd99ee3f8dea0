// clang-format off: the JavaScript in this file's EM_JS and EM_ASM blocks keeps its own form.
#include "engine/platform/web/web_audio_output.hpp"

#include <emscripten.h>

#include <algorithm>

#include "engine/audio/mixer.hpp"

namespace engine {
namespace {

// The mixer hands the page blocks of kBlockFrames; at most kQueuedBlocks of them wait
// to be played, 2048 frames (about 46 ms at 44.1 kHz): a main-thread pull must not
// starve the output, nor the sound lag far behind the game.
constexpr int kBlockFrames = 512;
constexpr int kQueuedBlocks = 4;

// The page side: one audio context that plays blocks the game mixes on the main
// thread. An audio worklet plays them from a small queue, asking for one block each
// time it has played one; where the page has no worklets (a page not served from a
// secure origin), a script processor asks for all four at once. Without Web Audio the
// game plays on in silence. A suspended context asks for nothing, so the music waits
// where it was while the page is hidden or the game is held behind one of its covers.
EM_JS(void, furrow_audio_open, (void* output, int rate, int frames, int blocks), {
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
    var audio = {context: context, node: null, frames: 0};
    var pull = function(count) {
        audio.frames += count;
        var at = _furrow_audio_pull(output, count) >> 2;
        return HEAPF32.subarray(at, at + 2 * count);
    };
    var play = function(node) {
        audio.node = node;
        node.connect(context.destination);
    };
    if (context.audioWorklet && window.AudioWorkletNode) {
        var processor = 'registerProcessor("furrow-mixer", class extends AudioWorkletProcessor {' +
            'constructor() { super(); this.blocks = []; this.at = 0;' +
            '  this.port.onmessage = (event) => this.blocks.push(event.data); }' +
            'process(inputs, outputs) {' +
            '  const left = outputs[0][0], right = outputs[0][1];' +
            '  for (let i = 0; i < left.length; i++) {' +
            '    const block = this.blocks[0];' +
            '    if (!block) { left[i] = right[i] = 0; continue; }' +
            '    left[i] = block[this.at]; right[i] = block[this.at + 1]; this.at += 2;' +
            '    if (this.at === block.length) { this.blocks.shift(); this.at = 0; this.port.postMessage(0); }' +
            '  }' +
            '  return true; } });';
        var url = URL.createObjectURL(new Blob([processor], {type: 'text/javascript'}));
        context.audioWorklet.addModule(url).then(function() {
            URL.revokeObjectURL(url);
            if (Module.furrowAudio !== audio) return;  // closed while the worklet loaded
            var node = new AudioWorkletNode(context, 'furrow-mixer', {numberOfInputs: 0, outputChannelCount: [2]});
            var send = function() {
                var block = pull(frames).slice();
                node.port.postMessage(block, [block.buffer]);
            };
            node.port.onmessage = send;
            for (var i = 0; i < blocks; i++) send();
            play(node);
        }).catch(function(error) { console.error('furrow: no sound: ' + error); });
    } else {
        var node = context.createScriptProcessor(frames * blocks, 0, 2);
        node.onaudioprocess = function(event) {
            var left = event.outputBuffer.getChannelData(0);
            var right = event.outputBuffer.getChannelData(1);
            var mixed = pull(left.length);
            for (var i = 0; i < left.length; i++) {
                left[i] = mixed[2 * i];
                right[i] = mixed[2 * i + 1];
            }
        };
        play(node);
    }
    // Browsers let sound play once the player has touched the page: from the first touch,
    // click or key, or at once where one came before the sound opened (the context then
    // runs by itself). A touch of a cover plays nothing.
    var allowed = context.state === 'running';
    context.addEventListener('statechange', function() {
        if (context.state === 'running') allowed = true;
    });
    audio.update = function() {
        if (document.hidden || Module.furrowHeld) context.suspend();
        else if (allowed) context.resume();
    };
    audio.resume = function() {
        allowed = true;
        audio.update();
    };
    ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function(kind) {
        window.addEventListener(kind, audio.resume, true);
    });
    document.addEventListener('visibilitychange', audio.update);
    audio.update();
    Module.furrowAudio = audio;
});

EM_JS(void, furrow_audio_follow_page, (), {
    if (Module.furrowAudio) Module.furrowAudio.update();
});

EM_JS(void, furrow_audio_close, (), {
    var audio = Module.furrowAudio;
    if (!audio) return;
    ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function(kind) {
        window.removeEventListener(kind, audio.resume, true);
    });
    document.removeEventListener('visibilitychange', audio.update);
    if (audio.node) audio.node.disconnect();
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
    furrow_audio_open(this, mixer.outputRate(), kBlockFrames, kQueuedBlocks);
}

void WebAudioOutput::Stop() {
    // mixer_ doubles as the started flag, so a second Stop does nothing.
    if (!mixer_) return;
    furrow_audio_close();
    mixer_ = nullptr;
}

void WebAudioOutput::FollowPage() {
    if (mixer_) furrow_audio_follow_page();
}

const float* WebAudioOutput::Pull(int frames) {
    // Two floats per frame; the returned pointer holds until a later call has to grow the block.
    block_.resize(static_cast<std::size_t>(frames) * 2);
    if (mixer_) mixer_->Mix(block_.data(), frames);
    else std::fill(block_.begin(), block_.end(), 0.0f);
    return block_.data();
}

}  // namespace engine
