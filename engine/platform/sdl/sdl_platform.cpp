#include "engine/platform/sdl/sdl_platform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/sdl/sdl_audio_output.hpp"
#include "engine/platform/sdl/sdl_file_system.hpp"
#include "engine/platform/sdl/sdl_renderer.hpp"
#include "engine/platform/sdl/window_fit.hpp"
#include "engine/screen_layout.hpp"

namespace engine {
namespace {

constexpr const char* kAssetFont = "fonts/DejaVuSans.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::runtime_error SdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// The real mouse's left button; SDL's mouse made up from a finger is not a second pointer.
bool IsLeftButton(const SDL_MouseButtonEvent& button) {
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

Vec2 PointAt(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

SdlPlatform::VideoSession::VideoSession() {
    // One finger must not also be seen as a mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("cannot start video");
}

SdlPlatform::VideoSession::~VideoSession() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void SdlPlatform::WindowCloser::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

SdlPlatform::SdlPlatform(const Options& options)
    : files_(std::make_unique<SdlFileSystem>(options.assetFolder, options.dataDir)),
      audio_(std::make_unique<SdlAudioOutput>()),
      audioWanted_(options.audio),
      startCounter_(SDL_GetPerformanceCounter()),
      counterFrequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {
    const SDL_Rect place = options.hiddenWindow ? SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                           static_cast<int>(std::lround(options.hiddenScreen.width)),
                                                           static_cast<int>(std::lround(options.hiddenScreen.height))}
                                                : Placement(0, {});
    if (options.hiddenWindow) hiddenPixelRatio_ = options.hiddenScreen.pixelRatio;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hiddenWindow ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_.reset(SDL_CreateWindow("Furrow", place.x, place.y, place.w, place.h, flags));
    if (!window_) throw SdlFailure("cannot open the window");
    if (!options.hiddenWindow) FitFrameIn();
    SdlRenderer::Options drawing;
    // A hidden window has no display to wait for; frames run as fast as they are made.
    drawing.vsync = !options.hiddenWindow;
    drawing.captureFrames = options.hiddenWindow;
    drawing.fontPath = ChooseFont(options, *files_);
    renderer_ = std::make_unique<SdlRenderer>(window_.get(), drawing);
}

// Members go in reverse order: the audio device, the renderer, the window, then video.
SdlPlatform::~SdlPlatform() {
    for (std::thread& worker : workers_) worker.join();
}

// A screen 720 pixels high less its task bar and the title bar cannot show the whole
// 1280x720 picture: the window opens smaller, with the same shape, centred in what is left.
SDL_Rect SdlPlatform::Placement(int display, const Frame& frame) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SdlRenderer::kLogicalWidth,
                SdlRenderer::kLogicalHeight};
    const int frameW = frame.left + frame.right, frameH = frame.top + frame.bottom;
    const WindowSize size =
        FitWindow({SdlRenderer::kLogicalWidth, SdlRenderer::kLogicalHeight}, {usable.w, usable.h}, {frameW, frameH});
    return {usable.x + frame.left + std::max(0, usable.w - frameW - size.width) / 2,
            usable.y + frame.top + std::max(0, usable.h - frameH - size.height) / 2, size.width, size.height};
}

// The title bar and borders are known once the window shows; with them it may need to
// be smaller still.
void SdlPlatform::FitFrameIn() {
    SDL_Window* window = window_.get();
    Frame frame;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return;
    if (frame.top + frame.left + frame.bottom + frame.right == 0) return;
    const SDL_Rect place = Placement(display, frame);
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
}

std::string SdlPlatform::ChooseFont(const Options& options, const SdlFileSystem& files) {
    if (!options.fontPath.empty()) return options.fontPath;
    if (files.AssetExists(kAssetFont)) return files.AssetPath(kAssetFont);
    return kSystemFont;
}

bool SdlPlatform::PollInput(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, input);
    pointer_.Apply(input);
    return !quit_;
}

void SdlPlatform::RequestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void SdlPlatform::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE && event.window.windowID == SDL_GetWindowID(window_.get()))
                quit_ = true;
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) {
                const std::string name = SDL_GetKeyName(event.key.keysym.sym);
                if (!name.empty()) input.keysDown.push_back(name);
            }
            break;
        // Mouse positions arrive already in logical pixels: SDL converts them for a
        // renderer with a logical size.
        case SDL_MOUSEBUTTONDOWN:
            if (IsLeftButton(event.button)) pointer_.Press(PointAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (IsLeftButton(event.button)) pointer_.Release(PointAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) pointer_.Move(PointAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            input.wheel +=
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(event);
            break;
        default:
            break;
    }
}

// The first finger down is the pointer until it lifts; other fingers are ignored.
void SdlPlatform::HandleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // A renderer with a logical size rescales finger positions before we see them: they
    // arrive as fractions of the canvas (which has the window's shape), not of the window.
    const Vec2 canvas = ScreenLayout::For(screen()).canvas;
    const Vec2 position{finger.x * canvas.x, finger.y * canvas.y};
    if (event.type == SDL_FINGERDOWN && !primaryFinger_) {
        primaryFinger_ = finger.fingerId;
        pointer_.Press(position);
        return;
    }
    if (primaryFinger_ != finger.fingerId) return;
    if (event.type == SDL_FINGERMOTION) {
        pointer_.Move(position);
    } else if (event.type == SDL_FINGERUP) {
        primaryFinger_.reset();
        pointer_.Release(position);
    }
}

Renderer* SdlPlatform::renderer() { return renderer_.get(); }

void SdlPlatform::StartAudio(Mixer& mixer) {
    if (audioWanted_) audio_->Start(mixer);
}

void SdlPlatform::StopAudio() { audio_->Stop(); }

FileSystem& SdlPlatform::files() { return *files_; }

// The desktop's own resolution, the picture letterboxed in it as in the window. Leaving
// it, SDL may go on holding the desktop's size for the window while the window itself is
// back at its own, and the renderer letterboxes for the size SDL holds: the picture was
// drawn unscaled and cut off. Setting the size the window had makes the two agree, and
// the renderer follows the size change.
void SdlPlatform::SetFullScreen(bool on) {
    SDL_Window* window = window_.get();
    if (on && !fullScreen()) SDL_GetWindowSize(window, &windowed_.width, &windowed_.height);
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        SDL_Log("full screen %s refused: %s", on ? "on" : "off", SDL_GetError());
        return;
    }
    if (!on && windowed_.width > 0 && windowed_.height > 0)
        SDL_SetWindowSize(window, windowed_.width, windowed_.height);
}

Screen SdlPlatform::screen() const {
    int width = 0, height = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    SDL_GetRendererOutputSize(renderer_->sdl(), &pixelsWide, &pixelsHigh);
    const float ratio = width > 0 ? static_cast<float>(pixelsWide) / static_cast<float>(width) : 1;
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)),
            hiddenPixelRatio_.value_or(ratio)};
}

bool SdlPlatform::fullScreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

double SdlPlatform::Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) / counterFrequency_;
}

bool SdlPlatform::RunInBackground(std::function<void()>& work) {
    workers_.emplace_back(std::move(work));
    return true;
}

}  // namespace engine
