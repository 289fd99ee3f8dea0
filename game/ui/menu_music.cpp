/*
 * Asks for the title tune each frame until it is ready, then plays it once.
 */
#include "game/ui/menu_music.hpp"

#include <utility>

#include "engine/audio/sound_player.hpp"
#include "engine/engine.hpp"
#include "game/core/sound_bank.hpp"

namespace furrow {

void MenuMusic::Update() {
    if (started_ || engine().time.frameCount < 2) return;
    engine::Engine& e = engine();
    auto tune = SoundBank::Ready(e.platform.files(), e.assets, player->clip);
    if (!tune) return;  // still being rendered: asked again next frame
    // Set only once a tune has arrived, so earlier failures are retried.
    started_ = true;
    player->clip = std::move(tune);
    player->Play();
}

}  // namespace furrow
