#include "engine/platform/sdl/sdl_platform.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/audio/mixer.hpp"
#include "engine/input.hpp"
#include "engine/screen_layout.hpp"
#include "tests/engine/platform/sdl/headless_sdl.hpp"

namespace engine {
namespace {

class SdlPlatformInput : public ::testing::Test {
protected:
    SdlPlatformInput() : folder_("input"), platform_(test::HiddenOptions(folder_.path(), folder_ / "data")) {}

    Input Frame() {
        input_.BeginFrame();
        // Kept in a member because Frame returns the input; the quitting test reads it after each
        // call.
        running_ = platform_.PollInput(input_);
        return input_;
    }
    Uint32 windowId() const { return SDL_GetWindowID(platform_.window()); }

    void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = windowId();
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = touch;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.windowID = windowId();
        SDL_PushEvent(&event);
    }
    void PushKey(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = windowId();
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // A square window: the canvas is 1280x1280 logical pixels, 1.28 to a window pixel,
    // with the world's picture in its middle; the engine sets it each frame as here.
    void MakeWindowSquare() {
        SDL_SetWindowSize(platform_.window(), 1000, 1000);
        Frame();
        const Screen screen = platform_.screen();
        EXPECT_EQ(screen.width, 1000);
        EXPECT_EQ(screen.height, 1000);
        platform_.renderer()->SetCanvas(ScreenLayout::For(screen).canvas);
    }

    // Declared before the platform, which takes its path, and so removed only after the platform
    // has closed.
    test::TempFolder folder_;
    SdlPlatform platform_;
    Input input_;
    bool running_ = true;
};

TEST_F(SdlPlatformInput, MouseAndFingerReachTheSameLogicalPixelsInAWindowOfAnotherShape) {
    MakeWindowSquare();

    PushMouse(SDL_MOUSEBUTTONDOWN, 500, 500);
    PushMouse(SDL_MOUSEBUTTONUP, 500, 500);
    const Input pressed = Frame();
    EXPECT_TRUE(pressed.pointerDown);
    EXPECT_NEAR(pressed.pointerPosition.x, 640, 1.5);
    EXPECT_NEAR(pressed.pointerPosition.y, 640, 1.5);
    EXPECT_TRUE(Frame().pointerUp);  // the quick click is not lost

    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    const Input touched = Frame();
    EXPECT_TRUE(touched.pointerDown);
    EXPECT_NEAR(touched.pointerPosition.x, 640, 0.5);
    EXPECT_NEAR(touched.pointerPosition.y, 640, 0.5);

    PushFinger(SDL_FINGERMOTION, 7, 0.25f, 0.3f);
    const Input moved = Frame();
    EXPECT_TRUE(moved.pointerHeld);
    EXPECT_NEAR(moved.pointerPosition.x, 320, 1);
    EXPECT_NEAR(moved.pointerPosition.y, 384, 1);

    // Above the world's picture is canvas too, where the widgets are.
    PushFinger(SDL_FINGERMOTION, 7, 0.0f, 0.1f);
    const Input above = Frame();
    EXPECT_NEAR(above.pointerPosition.x, 0, 0.5);
    EXPECT_NEAR(above.pointerPosition.y, 128, 0.5);

    PushFinger(SDL_FINGERUP, 7, 0.0f, 0.1f);
    const Input lifted = Frame();
    EXPECT_TRUE(lifted.pointerUp);
    EXPECT_FALSE(lifted.pointerHeld);
}

TEST_F(SdlPlatformInput, OneContactIsOnePointer) {
    // Events SDL makes up from the other kind of device are not a second contact.
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    const Input synthetic = Frame();
    EXPECT_FALSE(synthetic.pointerDown || synthetic.pointerHeld);

    // A second finger neither moves the pointer nor lifts it.
    PushFinger(SDL_FINGERDOWN, 1, 0.25f, 0.25f);
    // The first finger owns the pointer while it is down, so the second one's press, move and lift
    // are all ignored.
    PushFinger(SDL_FINGERDOWN, 2, 0.75f, 0.75f);
    PushFinger(SDL_FINGERMOTION, 2, 0.9f, 0.9f);
    PushFinger(SDL_FINGERUP, 2, 0.9f, 0.9f);
    const Input first = Frame();
    EXPECT_TRUE(first.pointerDown);
    EXPECT_NEAR(first.pointerPosition.x, 320, 0.5);
    EXPECT_NEAR(first.pointerPosition.y, 180, 0.5);
    // A press and a release show on separate frames, so a lift wrongly taken from the second
    // finger would appear only now.
    const Input still = Frame();
    EXPECT_TRUE(still.pointerHeld);
    EXPECT_FALSE(still.pointerUp);
    EXPECT_NEAR(still.pointerPosition.x, 320, 0.5);
}

TEST_F(SdlPlatformInput, KeysAreNamedAsSdlNamesThemAndRepeatsAreNotNewPresses) {
    PushKey(SDLK_n);
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_F5);
    PushKey(SDLK_F5, true);
    // Four events give three names, since the repeat is dropped. The letter is named "N" although
    // its key code is the lower-case one.
    EXPECT_EQ(Frame().keysDown, (std::vector<std::string>{"N", "Escape", "F5"}));
    EXPECT_TRUE(Frame().keysDown.empty());
}

TEST_F(SdlPlatformInput, QuittingOrClosingTheWindowEndsTheGame) {
    Frame();
    EXPECT_TRUE(running_);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = windowId();
    SDL_PushEvent(&close);
    Frame();
    EXPECT_FALSE(running_);
    // Nothing new is in the queue, so the answer has to come from the platform's memory of the
    // close.
    Frame();
    EXPECT_FALSE(running_);  // once asked, it stays asked

    // The first platform already answers false for good, so the quit event needs one that has not
    // been closed.
    SdlPlatform other(test::HiddenOptions(folder_.path(), folder_ / "data"));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Input input;
    EXPECT_FALSE(other.PollInput(input));
}

// Into full screen and out again on a real X server leaves the window at its own size
// with the picture letterboxed in it. SDL on X11 went on holding the desktop's size for
// the window, and the renderer drew the picture unscaled and cut off; the offscreen
// driver keeps no window system state to go stale, so the probe runs under xvfb-run.
TEST(SdlPlatform, LeavingFullScreenOnX11LetterboxesInTheWindowsOwnSizeAgain) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xvfb-run to start an X server with";
    test::TempFolder folder("full-screen");
    const std::string out = folder / "probe.out";
    const std::string command =
        "xvfb-run -a -s '-screen 0 1280x720x24' env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " +
        std::string(FURROW_FULL_SCREEN_PROBE) + " " + FURROW_ASSET_DIR + " " + (folder / "data") + " >" + out +
        " 2>/dev/null";
    std::system(command.c_str());  // its status carries what the leak checker makes of X's own libraries
    int width = 0, height = 0;
    double scale = 0;
    std::ifstream probe(out);
    ASSERT_TRUE(probe >> width >> height >> scale) << "the probe printed nothing: " << command;
    EXPECT_EQ(width, 1000);
    EXPECT_EQ(height, 700);
    EXPECT_NEAR(scale, 1000.0 / 1280, 1e-4) << "the picture is not letterboxed in the window";
}

TEST(SdlPlatform, AFontThatCannotBeOpenedIsNamedInTheError) {
    test::TempFolder folder("font");
    auto options = test::HiddenOptions(folder.path(), folder / "data");
    // The temporary folder was just made empty, so this path cannot exist.
    options.fontPath = folder / "no-such-font.ttf";
    try {
        SdlPlatform platform(options);
        FAIL() << "a missing font must stop the start";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(options.fontPath), std::string::npos) << e.what();
    }
}

TEST(SdlPlatform, AFontInTheAssetsIsPreferredToTheSystemOne) {
    test::TempFolder folder("asset-font");
    std::filesystem::create_directories(folder / "fonts");
    std::ofstream(folder / "fonts/DejaVuSans.ttf") << "not a font";
    // The broken asset font is the one tried, so the start fails on it by name.
    try {
        // No font path is set, so the platform has to search. Had it passed over the broken file
        // for a system font, the constructor would return and reach the FAIL below.
        SdlPlatform platform(test::HiddenOptions(folder.path(), folder / "data"));
        FAIL() << "the asset font must be the one opened";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(folder / "fonts/DejaVuSans.ttf"), std::string::npos) << e.what();
    }
}

std::shared_ptr<AudioClip> ShortClip() {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "blip";
    // 2205 samples at 44100 a second.
    clip->samples.assign(2205, 0.25f);  // 50 ms
    return clip;
}

// The device's callback drains the mixer: a short one-shot finishes only if it is pulled.
bool FinishesWithin(Mixer& mixer, Mixer::VoiceId voice, Uint32 milliseconds) {
    // Ticks are unsigned milliseconds, so the difference stays right even if the counter wraps
    // round.
    const Uint32 start = SDL_GetTicks();
    while (mixer.IsPlaying(voice) && SDL_GetTicks() - start < milliseconds) SDL_Delay(5);
    // Asked again after the loop, so a voice that ends just at the deadline still counts as
    // finished.
    return !mixer.IsPlaying(voice);
}

TEST(SdlPlatform, AudioPullsFromTheMixerOnlyWhenAskedFor) {
    test::TempFolder folder("audio");
    auto options = test::HiddenOptions(folder.path(), folder / "data");

    Mixer silentMixer;
    const auto silentVoice = silentMixer.Play(ShortClip(), 1, 1, false);
    options.audio = false;
    {
        SdlPlatform platform(options);
        platform.StartAudio(silentMixer);
        // Six times the clip's length: a voice still playing by then shows that nothing pulled
        // from the mixer.
        EXPECT_FALSE(FinishesWithin(silentMixer, silentVoice, 300));
    }

    // Declared before its platform and so destroyed after it, because the device's callback goes
    // on reading from the mixer until the audio stops.
    Mixer mixer;
    const auto voice = mixer.Play(ShortClip(), 1, 1, false);
    options.audio = true;
    SdlPlatform platform(options);
    platform.StartAudio(mixer);
    // The limit is generous for a busy machine, and the wait ends as soon as the clip does.
    EXPECT_TRUE(FinishesWithin(mixer, voice, 3000));
    platform.StopAudio();
}

TEST(SdlPlatform, SecondsCountRealTime) {
    test::TempFolder folder("clock");
    SdlPlatform platform(test::HiddenOptions(folder.path(), folder / "data"));
    const double before = platform.Seconds();
    SDL_Delay(50);
    const double elapsed = platform.Seconds() - before;
    // A little under the 50 ms asked for, to allow for timer steps. The upper bound is loose for
    // slow machines but still catches a clock counting in milliseconds, which would give about 50.
    EXPECT_GE(elapsed, 0.045);
    EXPECT_LT(elapsed, 5.0);
}

}  // namespace
}  // namespace engine
