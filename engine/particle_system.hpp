#pragma once

#include <vector>

#include "engine/color.hpp"
#include "engine/vec2.hpp"
#include "engine/world_drawable.hpp"

namespace engine {

// A simple emitter for rain, snow and sparkles: square particles born in a box around the
// object, flying at a random start velocity under gravity until their lifetime runs out.
// All particles live in one buffer sized to `maxParticles` when it starts playing, so a
// running effect allocates nothing per frame; a stopped one does no work at all.
class ParticleSystem : public WorldDrawable {
public:
    float emissionRate = 10;  // particles per second of scaled time
    float lifetime = 1;       // seconds
    Vec2 velocityMin;         // start velocity, each axis uniform in [min, max], units/s
    Vec2 velocityMax;
    Vec2 gravity;  // units/s²
    Color color;
    bool fadeOut = false;  // alpha falls to 0 over each particle's life
    bool unlit = false;    // ignores the global light (sparkles glow at night)
    float size = 0.1f;     // world units, edge of the square
    Vec2 emissionArea;     // size of the box, centred on the object, particles start in
    int maxParticles = 100;
    bool playOnAwake = true;
    bool screenWide = false;  // spans the view (weather): left out under reduced motion

    // Starts emitting from an empty buffer; Stop also clears the live particles.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int particleCount() const { return live_; }

    void Awake() override;
    void Update() override;
    bool HasContent() const override { return live_ > 0; }
    void DrawWorld(Renderer& renderer, const Scene& scene) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
    };
    void Age(float dt);
    void Emit(float dt);

    std::vector<Particle> particles_;  // the first live_ are alive
    int live_ = 0;
    float toEmit_ = 0;  // fractional particles carried between frames
    bool playing_ = false;
};

}  // namespace engine
