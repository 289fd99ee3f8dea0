#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/component.hpp"
#include "engine/instance_ref.hpp"

namespace engine {
class SoundPlayer;
}

namespace furrow {

// The background music: the season's tune on dry days, the rain tune on rainy ones
// (played backwards and slower indoors, as if heard through the walls).
class BGMController : public engine::Component {
public:
    engine::SoundPlayer* audioSource = nullptr;
    std::shared_ptr<const engine::AudioClip> spring;
    std::shared_ptr<const engine::AudioClip> summer;
    std::shared_ptr<const engine::AudioClip> autumn;
    std::shared_ptr<const engine::AudioClip> winter;
    std::shared_ptr<const engine::AudioClip> rainy;

    static engine::InstanceRef<BGMController> buat;
    // The live BGMController of the running scene, or null when there is none.
    static BGMController* Buat();

    void Start() override;
    void Update() override;
    // Picks the tune for today's weather and season and starts it.
    void NextDay();
    // Stops the music until the next day's tune starts; a tune still being rendered will
    // not start when it is done.
    void Stop();

private:
    void SetClip(std::shared_ptr<const engine::AudioClip>& tune);
    std::shared_ptr<const engine::AudioClip> Rendered(const std::shared_ptr<const engine::AudioClip>& tune);
    void StartWhenRendered();

    std::shared_ptr<const engine::AudioClip>* waiting_ = nullptr;  // today's tune, until it is rendered
};

}  // namespace furrow
