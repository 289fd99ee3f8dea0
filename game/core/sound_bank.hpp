#pragma once

#include <array>
#include <memory>

#include "engine/audio/audio_clip.hpp"

namespace engine {
class Assets;
class FileSystem;
class Platform;
}  // namespace engine

namespace furrow {

class BGMController;
class GameManager;

// The game's music and sound effects, synthesized from the data in assets/sounds.txt
// and assets/music/*.txt. Effects are tiny and rendered at load ("sfx/door", ...);
// a tune takes a while, so it is only checked at load and registered as an empty
// "music/spring" clip, rendered in the background where the platform can, else by
// Ready the first time it is about to play.
// Bad data throws std::runtime_error naming the file and line.
class SoundBank {
public:
    static constexpr std::array<const char*, 5> kTunes{"spring", "summer", "autumn", "winter", "rainy"};

    static void Load(engine::FileSystem& files, engine::Assets& assets);
    // Hands the rendering of every tune to the platform's background, spring (the
    // title's and the first day's) first, so that no frame waits for music.
    static void RenderTunesInBackground(engine::Platform& platform, engine::Assets& assets);
    // The clip ready to play, or null while the background is still rendering it: a tune
    // registered by Load is rendered once (here, if nothing renders it in the
    // background) and replaces its empty clip in `assets`; any other clip comes back as
    // it is.
    static std::shared_ptr<const engine::AudioClip> Ready(engine::FileSystem& files, engine::Assets& assets,
                                                          std::shared_ptr<const engine::AudioClip> clip);

    // Wires the loaded clips into the components that play them.
    static void Wire(GameManager& game, const engine::Assets& assets);
    static void Wire(BGMController& music, const engine::Assets& assets);
};

}  // namespace furrow
