#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/frame_pacer.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/pointer_tracker.hpp"

namespace engine {

class WebAudioOutput;
class WebFileSystem;
class WebRenderer;

// The game in a web browser through Emscripten: a WebGL 2 canvas showing the logical
// canvas of its own shape, the first finger or the mouse as the pointer (as on the
// desktop), keys from the page, our mixer through Web Audio, the assets packaged with
// the page and the player's files kept in IndexedDB.
// This header stays free of Emscripten's own, so the rest of the game never sees them.
class WebPlatform : public Platform {
public:
    struct Options {
        std::string assetFolder = "/assets";
        std::string dataFolder = "/data";  // mounted on IndexedDB by furrow_files.js
        std::string canvas = "#canvas";
    };

    // What the page may ask of the program that runs on this platform.
    struct PageRequests {
        // The page is being hidden or closed, or handed to another tab: save now.
        std::function<void()> saveNow;
        // A file the player brought in as their save: empty when it was taken, else why not.
        std::function<std::string(const std::string& bytes)> takeSave;
    };

    // Throws std::runtime_error when there is no WebGL 2 or the font is missing.
    explicit WebPlatform(const Options& options);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    bool PollInput(Input& input) override;
    Renderer* renderer() override;
    void StartAudio(Mixer& mixer) override;
    void StopAudio() override;
    FileSystem& files() override;
    double Seconds() override;
    void SetFullScreen(bool on) override;
    bool fullScreen() const override;
    Screen screen() const override;
    // navigator.vibrate where the browser has it; nothing elsewhere.
    void Vibrate(int milliseconds) override;
    bool prefersReducedMotion() const override;

    // Hands the frame loop to the browser: `frame` runs on the animation frames that
    // `pacer` finds due (all of them at the display's rate, up to its frame rate) with
    // the seconds since the last one it ran. A web page may not block, so this never
    // returns; whatever `frame` and `pacer` are must live on the heap.
    [[noreturn]] void RunFrames(FramePacer& pacer, std::function<void(float seconds)> frame);
    void AnswerPage(PageRequests requests) { requests_ = std::move(requests); }

    // Tells the page the game could not start, and why. The page lives on after main
    // returns, so without this its loading screen would wait for ever.
    static void ReportStartFailure(const std::string& reason);

    // Called from the page's event callbacks.
    void PointerPressed(double cssX, double cssY);
    void PointerMoved(double cssX, double cssY);
    void PointerReleased(double cssX, double cssY);
    void TouchStarted(long finger, double cssX, double cssY);
    void TouchMoved(long finger, double cssX, double cssY);
    void TouchEnded(long finger, double cssX, double cssY);
    void TouchCancelled(long finger);
    void Wheel(float notches) { wheel_ += notches; }
    void KeyPressed(std::string name);
    void SaveNow();
    // The bytes the page left in `path` for takeSave; the answer lives until the next call.
    const char* TakeSave(const char* path);

private:
    static void RunOneFrame(void* self);
    void FirstFrameDrawn();
    void ListenToPage();

    std::unique_ptr<WebFileSystem> files_;
    std::unique_ptr<WebRenderer> renderer_;
    std::unique_ptr<WebAudioOutput> audio_;
    std::string canvas_;
    PointerTracker pointer_;
    std::optional<long> primaryFinger_;
    std::vector<std::string> keys_;
    float wheel_ = 0;
    std::function<void(float)> frame_;
    FramePacer* pacer_ = nullptr;
    double lastFrame_ = 0;
    bool held_ = false;  // behind one of the page's covers, as of the last animation frame
    bool drewAFrame_ = false;
    Mixer* mixerAfterFirstFrame_ = nullptr;  // the sound to open once the first frame is drawn
    PageRequests requests_;
    std::string takeSaveAnswer_;
};

}  // namespace engine
