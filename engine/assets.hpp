#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/sprite.hpp"

namespace engine {

// Sprites and clips by name, loaded once at start and shared by every holder.
class Assets {
public:
    const Sprite* FindSprite(const std::string& name) const;
    // The sprite, or a loud error: scene wiring must name sprites that exist.
    const Sprite& GetSprite(const std::string& name) const;
    void AddSprite(Sprite sprite);
    std::size_t spriteCount() const { return sprites_.size(); }

    // The clip by name; one still being made in the background is its placeholder until
    // it is done.
    std::shared_ptr<const AudioClip> FindClip(const std::string& name) const;
    void AddClip(std::shared_ptr<const AudioClip> clip);
    // Registers a placeholder for a clip that another thread is making and hands over
    // through `made`.
    void AddClipMadeLater(std::shared_ptr<const AudioClip> placeholder,
                          std::shared_future<std::shared_ptr<const AudioClip>> made);
    // Whether the named clip is being made in the background and is not done yet.
    bool ClipInTheMaking(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;  // stable addresses
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::map<std::string, std::shared_future<std::shared_ptr<const AudioClip>>, std::less<>> madeLater_;
};

}  // namespace engine
