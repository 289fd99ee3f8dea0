#pragma once

#include <string>

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise, Pluck };

// How one synthesized voice sounds. Times are in seconds, frequencies in Hz. Every note
// is shaped by an attack-decay-sustain-release envelope that starts and ends at silence.
struct Instrument {
    std::string name;
    Waveform waveform = Waveform::Sine;
    float volume = 0.5f;
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.7f;  // level held while the note is down, 0..1
    float release = 0.1f;  // fade after the note's length
    float duty = 0.5f;     // square: the share of each period that is high
    float noise = 0;       // share of white noise mixed into a tone, 0..1
    float lowpass = 0;     // one-pole cut-off; 0 leaves the top alone
    float highpass = 0;    // one-pole cut-off; 0 leaves the bottom alone
    float vibrato = 0;     // depth in semitones
    float vibratoRate = 5;
    float glide = 1;         // a note starts at glide times its pitch and slides to it...
    float glideTime = 0;     // ...over this long; 0 slides over the note's whole length
    float damping = 0.996f;  // pluck: the share of the string's energy kept each period
};

}  // namespace engine
