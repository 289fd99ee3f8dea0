/*
 * Builds the title screen: background, looping music, title, Start button and a black panel for
 * the fade. Pressing Start calls the menu script, which works with an animator on the same canvas;
 * the animator darkens the panel and calls the script back when the fade is over. The fade is
 * wired last because it needs the panel, the script and the animator to exist.
 */
#include "game/scene/main_menu.hpp"

#include "engine/animator.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/scene/scene_kit.hpp"
#include "game/ui/main_menu_script.hpp"
#include "game/ui/menu_music.hpp"
#include "game/ui/startup.hpp"

namespace furrow {
namespace {

// Serves as both the length of the fade state and the time of its closing event, so the two stay
// together when it changes.
constexpr float kFadeSeconds = 0.6f;

// The menu fades to black on the "Fade" bool; the end of the fade loads the farm.
void WireFade(engine::Animator& animator, engine::Panel& blackout, MainMenuScript& menu) {
    // The callbacks hold references to the panel and the menu, so both must live as long as the
    // animator can run.
    const int layer = animator.AddLayer("Idle");
    animator.AddState(layer, {"FadeOut",
                              kFadeSeconds,
                              [&blackout](float t) { blackout.alpha = t; },
                              {{kFadeSeconds, [&menu] { menu.FadeMenu(); }}},
                              "",
                              true});
    animator.AddTransition(layer, {"Idle", "FadeOut", "", "Fade", true});
}

}  // namespace

void BuildMainMenu(engine::Scene& scene) {
    SceneKit kit(scene);
    kit.Object("Main Camera").AddComponent<engine::Camera>();
    // This scene adds no light, so the background is drawn unlit.
    kit.Sprite("Menu Background", nullptr, {0, 0}, "menu/background", 0).unlit = true;

    auto& startup = kit.Object("Startup").AddComponent<Startup>();
    startup.gameObject().tag = "Startup";
    // Keeps this object when the game scene replaces the menu.
    startup.dontDestroyOnLoad = true;

    engine::GameObject& musicObject = kit.Object("Menu Music");
    auto& music = musicObject.AddComponent<engine::SoundPlayer>();
    music.clip = scene.engine().assets.FindClip("music/spring");
    music.loop = true;
    music.bus = engine::AudioBus::Music;
    music.SetVolume(0.6f);
    musicObject.AddComponent<MenuMusic>().player = &music;

    auto& canvas = kit.Panel("Menu Canvas", nullptr, kFullScreen, {0, 0, 0, 0});
    auto& banner = kit.Panel("Title Banner", &canvas.gameObject(), {340, 110, 600, 150}, {1, 1, 1, 1}, "ui/title");
    // The banner's centre is 340 + 600 / 2 = 640, the middle of the 1280 units the tagline spans.
    // The Start button's is the same: 520 + 240 / 2.
    AnchorAuthored(banner, {0.5f, 0.5f});
    kit.Label("Title", &banner.gameObject(), {0, 0, 600, 140}, "Furrow", 84, engine::TextAlign::Center,
              {0.3f, 0.18f, 0.1f, 1});
    kit.Label("Tagline", &canvas.gameObject(), {0, 290, 1280, 40}, "Till, sow, tend and harvest: a country life.", 28,
              engine::TextAlign::Center, {1, 0.97f, 0.88f, 1})
        .shadow = true;

    auto& menu = canvas.gameObject().AddComponent<MainMenuScript>();
    auto& start = kit.Button("Start", &canvas.gameObject(), {520, 470, 240, 84}, "Start");
    AnchorAuthored(start, {0.5f, 0.5f});
    // Tied to the menu's lifetime because the callback holds a reference to it.
    start.onClick.AddListener(menu.lifetime(), [&menu] { menu.Begin(); });

    auto& blackout = kit.Panel("Menu Fade", &canvas.gameObject(), kFullScreen, {0, 0, 0, 1});
    // The colour is opaque black, so this separate alpha is what keeps the panel invisible until
    // the fade raises it.
    blackout.alpha = 0;
    menu.animator = &canvas.gameObject().AddComponent<engine::Animator>();
    WireFade(*menu.animator, blackout, menu);
}

}  // namespace furrow
