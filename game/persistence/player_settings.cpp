/*
 * Hands the player's choices to the engine and looks up which places have already been explained.
 */
#include "game/persistence/player_settings.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace furrow {

bool PlayerSettings::Seen(const std::string& location) const {
    return std::find(firstVisitsSeen.begin(), firstVisitsSeen.end(), location) != firstVisitsSeen.end();
}

void ApplySettings(const PlayerSettings& settings, engine::Engine& engine) {
    // The cast comes before the division, so 70 percent gives 0.7 and not an integer 0.
    const auto gain = [](std::int32_t percent) { return static_cast<float>(percent) / PlayerSettings::kFullVolume; };
    engine.mixer.SetBusVolume(engine::AudioBus::Music, gain(settings.musicVolume));
    engine.mixer.SetBusVolume(engine::AudioBus::Effects, gain(settings.effectsVolume));
    engine.textScale = static_cast<float>(settings.textSize) / 100;
    // Settings may be applied again after an unrelated change, so the window is switched only when
    // its mode really differs.
    if (engine.platform.fullScreen() != settings.fullScreen) engine.platform.SetFullScreen(settings.fullScreen);
    engine.reducedMotion = settings.reducedMotion;
    engine.pacer.SetFrameRate(settings.frameRate);
    engine.vibration = settings.vibration;
}

}  // namespace furrow
