/*
 * Simulates and draws a pool of square particles, kept packed so that the first live_ slots are
 * the living ones. Play resets the pool; each Update then ages and moves the survivors before it
 * emits, so a newborn stays at its start point until the next Update. DrawWorld only reads that
 * state.
 */
#include "engine/particle_system.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/platform/renderer.hpp"
#include "engine/scene.hpp"

namespace engine {

void ParticleSystem::Play() {
    // The buffer's size is the capacity Emit goes by, so a change to maxParticles takes effect at
    // the next Play; a negative value counts as 0.
    particles_.assign(static_cast<std::size_t>(std::max(0, maxParticles)), Particle{});
    live_ = 0;
    toEmit_ = 0;
    playing_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    live_ = 0;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    if (screenWide && engine().reducedMotion) {
        live_ = 0;
        return;
    }
    const float dt = engine().time.deltaTime;
    Age(dt);
    Emit(dt);
}

void ParticleSystem::Age(float dt) {
    for (int i = 0; i < live_;) {
        Particle& p = particles_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= lifetime) {
            // The index stays put, so the particle moved in from the end is aged in this same
            // pass.
            p = particles_[static_cast<std::size_t>(--live_)];  // order does not matter
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
}

void ParticleSystem::Emit(float dt) {
    // At a rate of 10 and a dt of 0.05 this grows by 0.5 a frame, so a particle is born every
    // second frame.
    toEmit_ += emissionRate * dt;
    Random& random = engine().random;
    const Vec2 centre = gameObject().transform.position();
    const int capacity = static_cast<int>(particles_.size());
    for (; toEmit_ >= 1 && live_ < capacity; toEmit_ -= 1) {
        const Vec2 start{centre.x + random.Range(-0.5f, 0.5f) * emissionArea.x,
                         centre.y + random.Range(-0.5f, 0.5f) * emissionArea.y};
        const Vec2 velocity{random.Range(velocityMin.x, velocityMax.x), random.Range(velocityMin.y, velocityMax.y)};
        particles_[static_cast<std::size_t>(live_++)] = {start, velocity, 0};
    }
    // A full buffer drops what it cannot hold instead of bursting out later.
    if (live_ >= capacity) toEmit_ = 0;
}

void ParticleSystem::DrawWorld(Renderer& renderer, const Scene& scene) const {
    const float edge = size * scene.PixelsPerWorldUnit();
    const Color tint = unlit ? color : color * scene.LightTint();
    for (int i = 0; i < live_; ++i) {
        const Particle& p = particles_[static_cast<std::size_t>(i)];
        Color c = tint;
        if (fadeOut && lifetime > 0) c.a *= 1 - p.age / lifetime;
        const Vec2 at = scene.WorldToScreen(p.position);
        renderer.FillRect({at.x - edge * 0.5f, at.y - edge * 0.5f, edge, edge}, c);
    }
}

}  // namespace engine
