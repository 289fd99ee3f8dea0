// clang-format off: the JavaScript in this file's EM_JS and EM_ASM blocks keeps its own form.
#include "engine/platform/web/web_platform.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cctype>
#include <stdexcept>
#include <utility>

#include "engine/input.hpp"
#include "engine/platform/web/web_audio_output.hpp"
#include "engine/platform/web/web_file_system.hpp"
#include "engine/platform/web/web_renderer.hpp"
#include "engine/screen_layout.hpp"

namespace engine {
namespace {

constexpr const char* kAssetFont = "fonts/DejaVuSans.ttf";
// Where the page leaves a file the player brings in, for the game to read.
constexpr const char* kTakenFile = "/tmp/furrow-taken-save";

WebPlatform& PlatformOf(void* userData) { return *static_cast<WebPlatform*>(userData); }

Vec2 CssPoint(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* userData) {
    if (event->button != 0) return EM_FALSE;
    WebPlatform& platform = PlatformOf(userData);
    const double x = event->targetX, y = event->targetY;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) platform.PointerPressed(x, y);
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP) platform.PointerReleased(x, y);
    else platform.PointerMoved(x, y);
    return EM_TRUE;
}

// Taken in full, so the browser neither scrolls nor zooms the page nor makes up a mouse
// click from the touch.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
    WebPlatform& platform = PlatformOf(userData);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        const double x = touch.targetX, y = touch.targetY;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) platform.TouchStarted(touch.identifier, x, y);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) platform.TouchMoved(touch.identifier, x, y);
        else if (type == EMSCRIPTEN_EVENT_TOUCHEND) platform.TouchEnded(touch.identifier, x, y);
        else platform.TouchCancelled(touch.identifier);
    }
    // A cancel cannot be prevented: the browser has taken the touch already.
    return type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? EM_FALSE : EM_TRUE;
}

// A notch is about 100 pixels, 3 lines or a page, whichever the browser counts in.
EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* userData) {
    const double perNotch = event->deltaMode == DOM_DELTA_PIXEL ? 100 : event->deltaMode == DOM_DELTA_LINE ? 3 : 1;
    PlatformOf(userData).Wheel(static_cast<float>(-event->deltaY / perNotch));
    return EM_TRUE;
}

// The page's key names as the desktop names them ("N", "F5", "Escape", "Space").
std::string DesktopKeyName(const EmscriptenKeyboardEvent& event) {
    const std::string key = event.key;
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
    if (key == " ") return "Space";
    if (key == "Enter") return "Return";
    if (key.rfind("Arrow", 0) == 0) return key.substr(5);
    return key;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* userData) {
    if (!event->repeat) PlatformOf(userData).KeyPressed(DesktopKeyName(*event));
    return EM_FALSE;  // the browser keeps its own keys (reload, full screen, ...)
}

std::string FontBytes(FileSystem& files) {
    auto bytes = files.ReadAsset(kAssetFont);
    if (!bytes) throw std::runtime_error(std::string("the page has no ") + kAssetFont);
    return std::move(*bytes);
}

}  // namespace

// The page's way into the game: the functions the page script calls, with the platform
// it was handed.
extern "C" {
EMSCRIPTEN_KEEPALIVE void furrow_web_save_now(void* platform) { PlatformOf(platform).SaveNow(); }
EMSCRIPTEN_KEEPALIVE const char* furrow_web_take_save(void* platform) { return PlatformOf(platform).TakeSave(kTakenFile); }
}

WebPlatform::WebPlatform(const Options& options)
    : files_(std::make_unique<WebFileSystem>(options.assetFolder, options.dataFolder)),
      audio_(std::make_unique<WebAudioOutput>()),
      canvas_(options.canvas) {
    WebRenderer::Options drawing;
    drawing.canvas = options.canvas;
    drawing.fontBytes = FontBytes(*files_);
    drawing.fontName = kAssetFont;
    renderer_ = std::make_unique<WebRenderer>(drawing);
    ListenToPage();
    // The page's own menu button takes the corner the widgets leave free, at its size.
    EM_ASM({ document.documentElement.style.setProperty('--page-corner', $0 + 'px'); },
           static_cast<double>(ScreenLayout::kPageCornerCss));
}

WebPlatform::~WebPlatform() { emscripten_html5_remove_all_event_listeners(); }

void WebPlatform::ListenToPage() {
    const char* canvas = canvas_.c_str();
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(canvas, this, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_wheel_callback(canvas, this, EM_TRUE, OnWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    // What the page asks of the game; and since a phone may kill a hidden tab without
    // another word, the game is saved as it goes out of sight or away, clock and all.
    EM_ASM(
        {
            var platform = $0;
            var takenFile = UTF8ToString($1);
            Module.furrowSaveNow = function() { Module._furrow_web_save_now(platform); };
            Module.furrowTakeSave = function(bytes) {
                FS.writeFile(takenFile, bytes);
                var answer = UTF8ToString(Module._furrow_web_take_save(platform));
                FS.unlink(takenFile);
                return answer;
            };
            var saveAtOnce = function() { Module.furrowStoreAtOnce(Module.furrowSaveNow); };
            document.addEventListener('visibilitychange', function() {
                if (document.visibilityState == 'hidden') saveAtOnce();
            });
            window.addEventListener('pagehide', saveAtOnce);
        },
        this, kTakenFile);
}

void WebPlatform::SaveNow() {
    if (requests_.saveNow) requests_.saveNow();
}

const char* WebPlatform::TakeSave(const char* path) {
    const auto bytes = files_->ReadFile(path);
    if (!bytes) takeSaveAnswer_ = "the file could not be read";
    else if (!requests_.takeSave) takeSaveAnswer_ = "the game cannot take a save now";
    else takeSaveAnswer_ = requests_.takeSave(*bytes);
    return takeSaveAnswer_.c_str();
}

Screen WebPlatform::screen() const { return renderer_->screen(); }

void WebPlatform::PointerPressed(double cssX, double cssY) { pointer_.Press(renderer_->ToLogical(CssPoint(cssX, cssY))); }
void WebPlatform::PointerMoved(double cssX, double cssY) { pointer_.Move(renderer_->ToLogical(CssPoint(cssX, cssY))); }
void WebPlatform::PointerReleased(double cssX, double cssY) { pointer_.Release(renderer_->ToLogical(CssPoint(cssX, cssY))); }

// The first finger down is the pointer until it lifts; other fingers are ignored.
void WebPlatform::TouchStarted(long finger, double cssX, double cssY) {
    if (primaryFinger_) return;
    primaryFinger_ = finger;
    PointerPressed(cssX, cssY);
}

void WebPlatform::TouchMoved(long finger, double cssX, double cssY) {
    if (primaryFinger_ == finger) PointerMoved(cssX, cssY);
}

void WebPlatform::TouchEnded(long finger, double cssX, double cssY) {
    if (primaryFinger_ != finger) return;
    primaryFinger_.reset();
    PointerReleased(cssX, cssY);
}

// The browser took the touch (an edge swipe, the notification shade, a palm): the press
// ends, but it was no tap.
void WebPlatform::TouchCancelled(long finger) {
    if (primaryFinger_ != finger) return;
    primaryFinger_.reset();
    pointer_.Cancel();
}

void WebPlatform::KeyPressed(std::string name) { keys_.push_back(std::move(name)); }

bool WebPlatform::PollInput(Input& input) {
    input.keysDown.insert(input.keysDown.end(), keys_.begin(), keys_.end());
    keys_.clear();
    input.wheel += wheel_;
    wheel_ = 0;
    pointer_.Apply(input);
    return true;  // a page is closed, never asked to quit
}

Renderer* WebPlatform::renderer() { return renderer_.get(); }

// The sound opens once the first frame is drawn: opening an audio context takes a cold
// browser tens of milliseconds, and nothing plays before the player's first touch anyway.
void WebPlatform::StartAudio(Mixer& mixer) {
    if (drewAFrame_) audio_->Start(mixer);
    else mixerAfterFirstFrame_ = &mixer;
}

void WebPlatform::StopAudio() {
    mixerAfterFirstFrame_ = nullptr;
    audio_->Stop();
}

FileSystem& WebPlatform::files() { return *files_; }

double WebPlatform::Seconds() { return emscripten_get_now() / 1000.0; }

// The whole page goes full screen, as the page's own menu does, so its covers and menu
// stay in sight. A page may do so only just after a player's touch or click, which the
// tap on the pause screen's button was; the page's answer comes a moment later.
void WebPlatform::SetFullScreen(bool on) {
    EM_ASM({ if (Module.furrowFullScreen) Module.furrowFullScreen(!!$0); }, on);
}

bool WebPlatform::fullScreen() const {
    EmscriptenFullscreenChangeEvent state{};
    return emscripten_get_fullscreen_status(&state) == EMSCRIPTEN_RESULT_SUCCESS && state.isFullscreen;
}

void WebPlatform::Vibrate(int milliseconds) {
    EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, milliseconds);
}

bool WebPlatform::prefersReducedMotion() const {
    return EM_ASM_INT({ return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0; }) != 0;
}

void WebPlatform::RunFrames(FramePacer& pacer, std::function<void(float seconds)> frame) {
    frame_ = std::move(frame);
    pacer_ = &pacer;
    lastFrame_ = Seconds();
    // 0 frames a second: the browser's own animation frames, which stop while the tab is hidden.
    emscripten_set_main_loop_arg(&WebPlatform::RunOneFrame, this, 0, EM_TRUE);
    throw std::logic_error("the browser returned from its frame loop");
}

void WebPlatform::ReportStartFailure(const std::string& reason) {
    EM_ASM({ if (Module.onFurrowStartFailed) Module.onFurrowStartFailed(UTF8ToString($0)); }, reason.c_str());
}

// The page may watch frames (the loading screen, benchmarks) through Module.onFurrowFrame;
// an animation frame the pacer skips is no frame of the game's. While the page holds the
// game behind a cover (the phone held upright, another tab playing), no frame runs, its
// clock stands still and its sound is silent, as in a hidden tab.
void WebPlatform::RunOneFrame(void* self) {
    WebPlatform& platform = *static_cast<WebPlatform*>(self);
    const double start = platform.Seconds();
    const bool held = EM_ASM_INT({ return Module.furrowHeld ? 1 : 0; }) != 0;
    if (held != platform.held_) {
        platform.held_ = held;
        platform.audio_->FollowPage();
    }
    if (held) {
        platform.lastFrame_ = start;
        return;
    }
    if (!platform.pacer_->Due(start)) return;
    platform.pacer_->Drew(start);
    platform.frame_(static_cast<float>(start - platform.lastFrame_));
    platform.lastFrame_ = start;
    EM_ASM({ if (Module.onFurrowFrame) Module.onFurrowFrame($0, $1); }, start * 1000.0, platform.Seconds() * 1000.0);
    if (!platform.drewAFrame_) platform.FirstFrameDrawn();
}

void WebPlatform::FirstFrameDrawn() {
    drewAFrame_ = true;
    if (mixerAfterFirstFrame_) audio_->Start(*std::exchange(mixerAfterFirstFrame_, nullptr));
}

}  // namespace engine
