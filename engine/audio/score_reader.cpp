/*
 * Turns the text of a tune or of a sound file into scores. Both readers hand their text to one
 * line loop, which strips comments, splits each line into words and passes them to a handler;
 * helpers throw a LineFault and the loop adds the place. A tune's handler is a builder that
 * collects notes in beats and converts them to seconds once the text has ended. A sound's handler
 * makes one instrument and one note of each line and adds them to the score of that name. Names
 * are looked up as lines are read, so instruments and patterns must stand above the tracks that
 * use them.
 */
#include "engine/audio/score_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "engine/number_text.hpp"
#include "engine/words.hpp"

namespace engine {
namespace {

// Faults inside one line; the line loop adds the file and line number.
using LineFault = std::invalid_argument;

float Number(std::string_view text, std::string_view what) {
    float value = 0;
    if (!ParseFloat(text, value))
        throw LineFault("\"" + std::string(text) + "\" is not a number for " + std::string(what));
    return value;
}

// The end check turns away "2x" and "1.5", where from_chars stops early; empty or overflowing text
// comes back as an error. A minus is read, as transpositions need, but a leading '+' is not.
int Whole(std::string_view text, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw LineFault("\"" + std::string(text) + "\" is not a whole number for " + std::string(what));
    return value;
}

Waveform WaveformNamed(std::string_view name) {
    static const std::map<std::string_view, Waveform> kNames{
        {"sine", Waveform::Sine}, {"triangle", Waveform::Triangle}, {"square", Waveform::Square},
        {"saw", Waveform::Saw},   {"noise", Waveform::Noise},       {"pluck", Waveform::Pluck}};
    const auto it = kNames.find(name);
    if (it == kNames.end())
        throw LineFault("unknown waveform \"" + std::string(name) + "\" (sine, triangle, square, saw, noise or pluck)");
    return it->second;
}

// A setting that is a plain float of Instrument: the member it writes and the range its value must
// lie in, both ends allowed.
struct Setting {
    float Instrument::*field;
    float min;
    float max;
};

// Tunes and sounds share this table, so a new float setting needs just a row here to be read and
// range-checked in both. The keys are views of string literals, which outlive the map.
const std::map<std::string_view, Setting>& InstrumentSettings() {
    constexpr float kAny = 1e9f;
    static const std::map<std::string_view, Setting> kSettings{{"volume", {&Instrument::volume, 0, 4}},
                                                               {"attack", {&Instrument::attack, 0, kAny}},
                                                               {"decay", {&Instrument::decay, 0, kAny}},
                                                               {"sustain", {&Instrument::sustain, 0, 1}},
                                                               {"release", {&Instrument::release, 0, kAny}},
                                                               {"duty", {&Instrument::duty, 0.01f, 0.99f}},
                                                               {"noise", {&Instrument::noise, 0, 1}},
                                                               {"lowpass", {&Instrument::lowpass, 0, kAny}},
                                                               {"highpass", {&Instrument::highpass, 0, kAny}},
                                                               {"vibrato", {&Instrument::vibrato, 0, 12}},
                                                               {"vibratoRate", {&Instrument::vibratoRate, 0, kAny}},
                                                               {"glide", {&Instrument::glide, 0.01f, 100}},
                                                               {"glideTime", {&Instrument::glideTime, 0, kAny}},
                                                               {"damping", {&Instrument::damping, 0, 1}}};
    return kSettings;
}

// Splits at the first '=', so a later one stays in the value. The results are views into `word`,
// which must outlive them.
std::pair<std::string_view, std::string_view> KeyValue(std::string_view word) {
    const std::size_t eq = word.find('=');
    if (eq == std::string_view::npos || eq == 0 || eq + 1 == word.size())
        throw LineFault("expected key=value, found \"" + std::string(word) + "\"");
    return {word.substr(0, eq), word.substr(eq + 1)};
}

// Sets one instrument setting; false when `key` is not one.
bool SetInstrument(Instrument& instrument, std::string_view key, std::string_view value) {
    const auto& settings = InstrumentSettings();
    const auto it = settings.find(key);
    // An unknown key returns before its value is parsed, so that the caller reports the key and
    // not a bad number.
    if (it == settings.end()) return false;
    const float number = Number(value, key);
    if (number < it->second.min || number > it->second.max)
        throw LineFault(std::string(key) + " must be from " + std::to_string(it->second.min) + " to " +
                        std::to_string(it->second.max) + ", not " + std::string(value));
    instrument.*(it->second.field) = number;
    return true;
}

[[noreturn]] void UnknownSetting(std::string_view key) {
    throw LineFault("unknown setting \"" + std::string(key) + "\"");
}

// A comment starts with a '#' that begins a word, so that F#4 stays a note.
std::string_view WithoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// Runs `handle` on every statement line, turning its faults into "file:line: fault".
void ForEachLine(std::string_view text, const std::string& file,
                 const std::function<void(const std::vector<std::string>&)>& handle, int& lineNumber) {
    // The counter belongs to the caller and goes up before `handle` runs, so a handler that
    // captured it sees its own line. Blank and comment lines count too.
    lineNumber = 0;
    std::size_t start = 0;
    // The last line needs no newline: `end` becomes the text's size and `start` one more, which
    // ends the loop. "a\nb", of size 3, gives the starts 0 and 2, then 4.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        line = WithoutComment(line);
        const auto words = Words(line);
        if (words.empty()) continue;
        try {
            handle(words);
        } catch (const LineFault& fault) {
            throw std::runtime_error(file + ":" + std::to_string(lineNumber) + ": " + fault.what());
        }
    }
}

// A note of a pattern in beats and semitones, before tempo and transposition apply.
struct PatternNote {
    // Counted from the pattern's own start; the track adds the beat it has reached.
    double start;
    double beats;
    int midi;
    float velocity;
};

struct Pattern {
    std::vector<PatternNote> notes;
    // Rests included. While the pattern is being read, this is also where the next note starts.
    double beats = 0;
};

// Gives the MIDI number, with C4 at 60 and A4 at 69. Bb3 is 12 * (3 + 1) + 11 - 1 = 58. A sharp or
// flat may cross the octave: Cb4 is 59, the same as B3.
int MidiOf(std::string_view pitch) {
    static const std::map<char, int> kLetters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    const auto letter = pitch.empty() ? kLetters.end() : kLetters.find(pitch[0]);
    if (letter == kLetters.end())
        throw LineFault("\"" + std::string(pitch) + "\" is not a note (C4, F#5, Bb3 or r for a rest)");
    int semitone = letter->second;
    std::string_view octave = pitch.substr(1);
    if (!octave.empty() && (octave[0] == '#' || octave[0] == 'b')) {
        semitone += octave[0] == '#' ? 1 : -1;
        octave.remove_prefix(1);
    }
    // A pitch without an octave fails here, as Whole rejects empty text.
    const int number = Whole(octave, "the octave of " + std::string(pitch));
    if (number < 0 || number > 9) throw LineFault("octave of \"" + std::string(pitch) + "\" must be from 0 to 9");
    return 12 * (number + 1) + semitone;
}

Pattern ReadPattern(const std::vector<std::string>& words) {
    Pattern pattern;
    // Declared outside the loop so that a length, even a rest's, carries over to the next word.
    // The velocity is declared inside and goes back to 1 for each word.
    double beats = 1;
    for (std::size_t i = 2; i < words.size(); ++i) {
        std::string_view word = words[i];
        float velocity = 1;
        if (const std::size_t at = word.find('@'); at != std::string_view::npos) {
            velocity = Number(word.substr(at + 1), "a velocity");
            if (velocity < 0 || velocity > 1) throw LineFault("velocity must be from 0 to 1");
            word = word.substr(0, at);
        }
        if (const std::size_t colon = word.find(':'); colon != std::string_view::npos) {
            beats = Number(word.substr(colon + 1), "a note length");
            if (beats <= 0) throw LineFault("a note length must be above 0");
            word = word.substr(0, colon);
        }
        if (word != "r") {
            std::size_t from = 0;
            // With <= an empty part after a trailing '+', as in "C4+", still reaches MidiOf and is
            // reported instead of being dropped.
            while (from <= word.size()) {
                std::size_t plus = word.find('+', from);
                if (plus == std::string_view::npos) plus = word.size();
                pattern.notes.push_back({pattern.beats, beats, MidiOf(word.substr(from, plus - from)), velocity});
                from = plus + 1;
            }
        }
        // Moves on once a word, not once a note, so that a chord takes the time of one note.
        pattern.beats += beats;
    }
    // Each length is above 0, so the sum is 0 just when no word followed the name. A pattern of
    // rests alone passes.
    if (pattern.beats == 0) throw LineFault("pattern " + std::string(words[1]) + " has no notes");
    return pattern;
}

// The colon must touch the name, and ":" alone is refused. The result is a view into words[1], so
// callers copy it before keeping it.
std::string_view NameBeforeColon(const std::vector<std::string>& words, std::string_view statement) {
    if (words.size() < 2 || words[1].size() < 2 || words[1].back() != ':')
        throw LineFault(std::string(statement) + " needs a name followed by ':'");
    return std::string_view(words[1]).substr(0, words[1].size() - 1);
}

// Twelve equal semitones double the frequency, counted from A4: 69 gives 440 Hz, 81 gives 880 and
// 57 gives 220.
double FrequencyOf(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

// Collects a tune statement by statement; Finish then checks the whole and gives the score away,
// so it is called once, last. Until then the notes' start and length are in beats, which lets the
// tempo line stand anywhere in the text.
class TuneBuilder {
public:
    void Statement(const std::vector<std::string>& words, int line) {
        const std::string_view kind = words[0];
        if (kind == "tempo") tempo_ = Single(words, "tempo", 20, 400);
        else if (kind == "length") lengthBeats_ = Single(words, "length", 1, 10000);
        else if (kind == "echo") Echo(words);
        else if (kind == "instrument") AddInstrument(words);
        else if (kind == "pattern") AddPattern(words);
        else if (kind == "track") AddTrack(words, line);
        else
            throw LineFault("unknown statement \"" + std::string(kind) +
                            "\" (tempo, length, echo, instrument, pattern or track)");
    }

    Score Finish(const std::string& file) {
        // Single accepts no tempo below 20, so 0 can only mean that there was no tempo line. These
        // faults arise after the line loop and so put the file name in themselves.
        if (tempo_ <= 0) throw std::runtime_error(file + ": the tune has no tempo line");
        if (score_.notes.empty()) throw std::runtime_error(file + ": the tune has no track");
        const double loopBeats = lengthBeats_ > 0 ? lengthBeats_ : longestTrack_.beats;
        // The small allowance is for rounding: lengths such as 0.1 add up to slightly more or less
        // than the exact sum.
        if (longestTrack_.beats > loopBeats + 1e-9)
            throw std::runtime_error(file + ":" + std::to_string(longestTrack_.line) + ": the track runs " +
                                     std::to_string(longestTrack_.beats) + " beats, longer than the loop");
        // At tempo 120 a beat lasts 0.5 seconds, so a loop of 64 beats becomes 32 seconds and an
        // echo delay of 0.75 beats becomes 0.375.
        const double secondsPerBeat = 60.0 / tempo_;
        for (Note& note : score_.notes) {
            note.start *= secondsPerBeat;
            note.length *= secondsPerBeat;
        }
        score_.length = loopBeats * secondsPerBeat;
        score_.echoDelay = static_cast<float>(echoBeats_ * secondsPerBeat);
        score_.loop = true;
        return std::move(score_);
    }

private:
    // The longest track sets the loop's length when no length line does; its line number lets
    // Finish point at a track that overruns the loop.
    struct Longest {
        double beats = 0;
        int line = 0;
    };

    static float Single(const std::vector<std::string>& words, std::string_view what, float min, float max) {
        if (words.size() != 2) throw LineFault(std::string(what) + " takes one number");
        const float value = Number(words[1], what);
        if (value < min || value > max) throw LineFault(std::string(what) + " is out of range");
        return value;
    }

    void Echo(const std::vector<std::string>& words) {
        if (words.size() != 4) throw LineFault("echo takes a delay in beats, a feedback and a wet share");
        // Kept in beats, as the tempo may not be known yet; Finish converts it.
        echoBeats_ = Number(words[1], "the echo delay");
        score_.echoFeedback = Number(words[2], "the echo feedback");
        score_.echoMix = Number(words[3], "the echo share");
        // Feedback stays below 1 so that each repeat is weaker than the one before and the echo
        // dies away.
        if (echoBeats_ < 0 || score_.echoFeedback < 0 || score_.echoFeedback > 0.9f || score_.echoMix < 0 ||
            score_.echoMix > 1)
            throw LineFault("echo delay must be 0 or more, feedback 0 to 0.9 and share 0 to 1");
    }

    void AddInstrument(const std::vector<std::string>& words) {
        if (words.size() < 3) throw LineFault("instrument needs a name and a waveform");
        const std::string name(words[1]);
        if (instruments_.count(name)) throw LineFault("instrument " + name + " is defined twice");
        Instrument instrument;
        instrument.name = name;
        instrument.waveform = WaveformNamed(words[2]);
        for (std::size_t i = 3; i < words.size(); ++i) {
            const auto [key, value] = KeyValue(words[i]);
            if (!SetInstrument(instrument, key, value)) UnknownSetting(key);
        }
        // The size before the push is the index the instrument is about to get, so this line must
        // come first. Notes refer to instruments by that index.
        instruments_[name] = score_.instruments.size();
        score_.instruments.push_back(std::move(instrument));
    }

    void AddPattern(const std::vector<std::string>& words) {
        const std::string name(NameBeforeColon(words, "pattern"));
        if (patterns_.count(name)) throw LineFault("pattern " + name + " is defined twice");
        patterns_[name] = ReadPattern(words);
    }

    // Writes the patterns out as notes of the score, so nothing of a repeat or transposition is
    // left for the synthesizer to work out.
    void AddTrack(const std::vector<std::string>& words, int line) {
        const std::string name(NameBeforeColon(words, "track"));
        const auto instrument = instruments_.find(name);
        if (instrument == instruments_.end()) throw LineFault("unknown instrument \"" + name + "\"");
        if (words.size() < 3) throw LineFault("track " + name + " plays no pattern");
        // Every track begins at beat 0, so tracks sound together. With a pattern of 7 beats,
        // "hook*2" places its copies at 0 and 7 and ends at 14.
        double at = 0;
        for (std::size_t i = 2; i < words.size(); ++i) {
            std::string_view item = words[i];
            int times = 1;
            int transpose = 0;
            // The repeat count comes off before the transposition, so the two are written
            // "hook^5*2"; in "hook*2^5" the count would read "2^5" and fail.
            if (const std::size_t star = item.find('*'); star != std::string_view::npos) {
                times = Whole(item.substr(star + 1), "a repeat count");
                if (times < 1) throw LineFault("a repeat count must be 1 or more");
                item = item.substr(0, star);
            }
            if (const std::size_t caret = item.find('^'); caret != std::string_view::npos) {
                transpose = Whole(item.substr(caret + 1), "a transposition");
                item = item.substr(0, caret);
            }
            const auto pattern = patterns_.find(std::string(item));
            if (pattern == patterns_.end()) throw LineFault("unknown pattern \"" + std::string(item) + "\"");
            for (int n = 0; n < times; ++n) {
                for (const PatternNote& p : pattern->second.notes)
                    score_.notes.push_back({at + p.start, p.beats, static_cast<float>(FrequencyOf(p.midi + transpose)),
                                            p.velocity, instrument->second});
                at += pattern->second.beats;
            }
        }
        // Tracks of equal length keep the first one's line.
        if (at > longestTrack_.beats) longestTrack_ = {at, line};
    }

    Score score_;
    float tempo_ = 0;
    float lengthBeats_ = 0;
    float echoBeats_ = 0;
    std::map<std::string, std::size_t> instruments_;
    std::map<std::string, Pattern> patterns_;
    Longest longestTrack_;
};

// One layer of a sound effect: an instrument sounding one sliding note.
void AddLayer(Score& sound, const std::vector<std::string>& words) {
    Instrument instrument;
    instrument.name = std::string(words[0]);
    instrument.waveform = WaveformNamed(words[1]);
    float pitch = 440;
    // Negative marks that no `to` was given; the layer then holds its pitch.
    float to = -1;
    float length = 0.2f;
    float delay = 0;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto [key, value] = KeyValue(words[i]);
        if (key == "pitch") pitch = Number(value, key);
        else if (key == "to") to = Number(value, key);
        else if (key == "length") length = Number(value, key);
        else if (key == "delay") delay = Number(value, key);
        else if (!SetInstrument(instrument, key, value)) UnknownSetting(key);
    }
    if (to < 0) to = pitch;
    if (pitch <= 0 || to <= 0) throw LineFault("pitch and to must be above 0");
    if (length <= 0 || length > 10) throw LineFault("length must be above 0 and at most 10 seconds");
    if (delay < 0 || delay > 10) throw LineFault("delay must be from 0 to 10 seconds");
    // The slide runs from `pitch` to `to` unless the layer sets its own glide.
    if (pitch != to) {
        // The note is pitched at `to` and the glide is relative to it: pitch=180 to=90 gives 180 /
        // 90 = 2, so the sound starts at twice 90 Hz and falls to 90.
        instrument.glide = pitch / to;
        if (instrument.glideTime == 0) instrument.glideTime = length;
    }
    // Each layer brings its own instrument, even under a shared name. The index is taken before
    // the push below, which fills that place.
    sound.notes.push_back({delay, length, to, 1, sound.instruments.size()});
    sound.instruments.push_back(std::move(instrument));
}

}  // namespace

Score ScoreReader::ReadTune(std::string_view text, const std::string& file) {
    TuneBuilder builder;
    int line = 0;
    // `line` is shared by reference: the loop writes it and the lambda reads it, so that a track
    // can remember where it stood.
    ForEachLine(
        text, file, [&](const std::vector<std::string>& words) { builder.Statement(words, line); }, line);
    return builder.Finish(file);
}

std::vector<std::pair<std::string, Score>> ScoreReader::ReadSounds(std::string_view text, const std::string& file) {
    std::vector<std::pair<std::string, Score>> sounds;
    int line = 0;
    ForEachLine(
        text, file,
        [&](const std::vector<std::string>& words) {
            if (words.size() < 2) throw LineFault("a sound line needs a name and a waveform");
            // Lines of one name need not be adjacent, and the sounds keep the order in which their
            // names first appear. Their scores never set `loop`, so each lasts until its layers
            // have ended.
            auto it = std::find_if(sounds.begin(), sounds.end(), [&](const auto& s) { return s.first == words[0]; });
            if (it == sounds.end()) it = sounds.insert(sounds.end(), {std::string(words[0]), Score{}});
            AddLayer(it->second, words);
        },
        line);
    return sounds;
}

}  // namespace engine
