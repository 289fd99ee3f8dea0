/*
 * Opens and closes the pause screen and edits the shared settings through its controls. Each
 * control writes its field and then calls Changed, which applies the settings, saves them and
 * redraws the labels from them. The full-screen label is the exception: it reads the platform's
 * real state, which Update compares with the last one drawn so that the label catches up.
 */
#include "game/ui/pause_menu.hpp"

#include <algorithm>
#include <string>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/label.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/player_settings.hpp"
#include "game/persistence/settings_file.hpp"

namespace furrow {
namespace {

void Step(std::int32_t& percent, int steps) {
    // Clamping lets the caller pass any step: 30 with -1 becomes 20, while 0 with -1 stays at 0.
    percent = std::clamp(percent + steps * PlayerSettings::kVolumeStep, 0, PlayerSettings::kFullVolume);
}

std::string VolumeText(const char* what, std::int32_t percent) {
    return std::string(what) + ": " + (percent == 0 ? "Mute" : std::to_string(percent) + "%");
}

std::string Switch(const char* what, bool on) { return std::string(what) + ": " + (on ? "On" : "Off"); }

}  // namespace

void PauseMenu::Update() {
    const engine::Input& input = engine().input;
    if (input.GetKeyDown("Escape")) Toggle();
    if (input.GetKeyDown("F11")) ToggleFullScreen();
    // The switch says what the screen is: a browser goes full screen a moment after it
    // is asked, or not at all, and leaves it on its own key.
    if (isOpen() && shownFullScreen_ != engine().platform.fullScreen()) Paint();
}

bool PauseMenu::isOpen() const { return screen->activeSelf(); }

void PauseMenu::Open() {
    screen->SetActive(true);
    Paint();
}

void PauseMenu::Close() { screen->SetActive(false); }

// The screen's own active flag is the only record of being open, so there is no second state to
// keep in step.
void PauseMenu::Toggle() { isOpen() ? Close() : Open(); }

void PauseMenu::ChangeMusicVolume(int steps) {
    Step(settings->musicVolume, steps);
    Changed();
}

// The effect played at the new volume lets the player hear what was chosen.
void PauseMenu::ChangeEffectsVolume(int steps) {
    Step(settings->effectsVolume, steps);
    // The new volume is applied before the sound starts, or the effect would play at the old one.
    Changed();
    GameManager& game = *GameManager::Buat();
    game.PlaySound(game.equipSound);
}

void PauseMenu::ChangeTextSize(int steps) {
    const auto& sizes = PlayerSettings::kTextSizes;
    // A size missing from the list gives the index one past its end, and the clamp below brings it
    // back: with three sizes, 3 + 1 becomes 2, the largest. From 125, index 1, a step of +1 gives
    // index 2, 150.
    const auto now = std::find(sizes.begin(), sizes.end(), settings->textSize) - sizes.begin();
    const auto chosen = std::clamp<std::ptrdiff_t>(now + steps, 0, static_cast<std::ptrdiff_t>(sizes.size()) - 1);
    settings->textSize = sizes[static_cast<std::size_t>(chosen)];
    Changed();
}

void PauseMenu::ToggleFullScreen() {
    // Flips what the screen is now, not the stored wish, which may differ when the platform
    // refused or the player left full screen another way.
    settings->fullScreen = !engine().platform.fullScreen();
    Changed();
}

void PauseMenu::ToggleFirstVisitPages() {
    settings->firstVisitPages = !settings->firstVisitPages;
    Changed();
}

void PauseMenu::ToggleReducedMotion() {
    settings->reducedMotion = !settings->reducedMotion;
    Changed();
}

void PauseMenu::ToggleFrameRate() {
    // Any rate other than the full one, even an unexpected stored value, switches to full.
    const bool full = settings->frameRate == PlayerSettings::kFullFrameRate;
    settings->frameRate = full ? PlayerSettings::kBatteryFrameRate : PlayerSettings::kFullFrameRate;
    Changed();
}

// The buzz that comes with switching it on lets the player feel what was chosen.
void PauseMenu::ToggleVibration() {
    settings->vibration = !settings->vibration;
    Changed();
    GameManager::Buat()->Buzz();
}

void PauseMenu::QuitToTitle() {
    // Saving comes first, while the scene being left is still the current one.
    GameManager::Buat()->Saving();
    engine().scenes.LoadScene("MainMenu");
}

void PauseMenu::Changed() {
    ApplySettings(*settings, engine());
    SettingsFile::Save(engine().platform.files(), engine().log, *settings);
    Paint();
}

void PauseMenu::Paint() {
    musicText->text = VolumeText("Music", settings->musicVolume);
    effectsText->text = VolumeText("Effects", settings->effectsVolume);
    // Recorded together with the label it describes; otherwise Update would see a difference and
    // repaint every frame.
    shownFullScreen_ = engine().platform.fullScreen();
    fullScreenText->text = Switch("Full screen", shownFullScreen_);
    pagesText->text = Switch("Place pages", settings->firstVisitPages);
    textSizeText->text = "Text size: " + std::to_string(settings->textSize) + "%";
    reducedMotionText->text = Switch("Reduced motion", settings->reducedMotion);
    frameRateText->text = "Frame rate: " + std::to_string(settings->frameRate);
    vibrationText->text = Switch("Vibration", settings->vibration);
}

}  // namespace furrow
