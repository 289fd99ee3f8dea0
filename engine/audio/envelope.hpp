#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/audio/instrument.hpp"

namespace engine {

// A note's attack-decay-sustain-release level, sample by sample: it rises from silence,
// holds while the note is down and falls back to silence over the release.
class Envelope {
public:
    // Shortest fades a note gets, so that no note starts or stops with a click.
    static constexpr double kMinAttack = 0.002;
    static constexpr double kMinRelease = 0.005;

    Envelope(const Instrument& in, double gate, int sampleRate)
        : attackEnd_(Samples(std::max<double>(in.attack, kMinAttack), sampleRate)),
          decayEnd_(attackEnd_ + Samples(in.decay, sampleRate)),
          gate_(Samples(gate, sampleRate)),
          releaseEnd_(gate_ + Samples(std::max<double>(in.release, kMinRelease), sampleRate)),
          sustain_(in.sustain),
          attackStep_(1.0 / static_cast<double>(attackEnd_)),
          decayStep_(decayEnd_ > attackEnd_ ? (1 - sustain_) / static_cast<double>(decayEnd_ - attackEnd_) : 0),
          releaseFrom_(Held(gate_)),
          releaseStep_(releaseFrom_ / static_cast<double>(releaseEnd_ - gate_)) {}

    // Samples until the level is silent for good.
    std::size_t length() const { return sustain_ > 0 ? releaseEnd_ : std::min(releaseEnd_, decayEnd_); }

    double At(std::size_t k) const {
        if (k < gate_) return Held(k);
        return k < releaseEnd_ ? releaseFrom_ - static_cast<double>(k - gate_) * releaseStep_ : 0;
    }

private:
    static std::size_t Samples(double seconds, int sampleRate) {
        return std::max<std::size_t>(1, static_cast<std::size_t>(seconds * sampleRate + 0.5));
    }
    double Held(std::size_t k) const {
        if (k < attackEnd_) return static_cast<double>(k) * attackStep_;
        if (k < decayEnd_) return 1 - static_cast<double>(k - attackEnd_) * decayStep_;
        return sustain_;
    }

    std::size_t attackEnd_;
    std::size_t decayEnd_;
    std::size_t gate_;
    std::size_t releaseEnd_;
    double sustain_;
    double attackStep_;
    double decayStep_;
    double releaseFrom_;
    double releaseStep_;
};

}  // namespace engine
