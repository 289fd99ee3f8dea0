#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/platform.hpp"
#include "engine/platform/pointer_tracker.hpp"
#include "engine/platform/sdl/window_fit.hpp"

struct SDL_Rect;
struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlAudioOutput;
class SdlFileSystem;
class SdlRenderer;

// The game on a real machine through SDL2: one resizable window showing the canvas of
// its own shape (engine/screen_layout.hpp), opened at a size that fits the display's usable
// area and switchable to full screen, the mouse or the first finger as the pointer,
// an audio device fed by the mixer, and files through SDL's file layer.
// This header stays free of SDL's own, so the rest of the game never sees them.
class SdlPlatform : public Platform {
public:
    struct Options {
        std::string assetFolder;
        std::string dataDir;        // empty: SDL's preference folder for the game
        bool hiddenWindow = false;  // for drawing without a display, e.g. SDL_VIDEODRIVER=offscreen
        Screen hiddenScreen;        // the screen a hidden window stands for: its size, and its pixel ratio
        bool audio = true;
        std::string fontPath;  // empty: fonts/DejaVuSans.ttf in the assets, else the system's
    };

    // Throws std::runtime_error with SDL's reason when there is no video at all.
    explicit SdlPlatform(const Options& options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool PollInput(Input& input) override;
    Renderer* renderer() override;
    void StartAudio(Mixer& mixer) override;
    void StopAudio() override;
    FileSystem& files() override;
    double Seconds() override;
    bool RunInBackground(std::function<void()>& work) override;
    void SetFullScreen(bool on) override;
    bool fullScreen() const override;
    // The window's size in SDL's points, and its drawable pixels per point.
    Screen screen() const override;

    SDL_Window* window() const { return window_.get(); }
    // Asks to quit as the window's close button does: the next PollInput sees it.
    void RequestQuit();

private:
    // Brings SDL's video up before anything else is made and takes it down last.
    struct VideoSession {
        VideoSession();
        ~VideoSession();
        VideoSession(const VideoSession&) = delete;
        VideoSession& operator=(const VideoSession&) = delete;
    };
    struct WindowCloser {
        void operator()(SDL_Window* window) const;
    };

    static std::string ChooseFont(const Options& options, const SdlFileSystem& files);
    struct Frame {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    static SDL_Rect Placement(int display, const Frame& frame);
    void FitFrameIn();
    void Handle(const SDL_Event& event, Input& input);
    void HandleTouch(const SDL_Event& event);

    std::unique_ptr<SdlFileSystem> files_;
    VideoSession video_;
    std::unique_ptr<SDL_Window, WindowCloser> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudioOutput> audio_;
    bool audioWanted_;
    std::uint64_t startCounter_;
    double counterFrequency_;
    PointerTracker pointer_;
    std::optional<std::int64_t> primaryFinger_;
    bool quit_ = false;
    std::optional<float> hiddenPixelRatio_;  // a hidden window's, as asked for
    WindowSize windowed_;                    // the window's size before full screen, which leaving it restores
    std::vector<std::thread> workers_;       // joined before anything they might use goes
};

}  // namespace engine
