#include "game/ui/menu_music.hpp"

#include "engine/audio/sound_player.hpp"
#include "engine/engine.hpp"
#include "game/core/sound_bank.hpp"

namespace furrow {

void MenuMusic::Update() {
    if (started_ || engine().time.frameCount < 2) return;
    started_ = true;
    engine::Engine& e = engine();
    player->clip = SoundBank::Ready(e.platform.files(), e.assets, player->clip);
    player->Play();
}

}  // namespace furrow
