/*
 * Tests the two ends of the path from score text to samples. The synthesizer cases build a Score
 * in code, render it at one fixed rate and measure the clip: its period, its edges, the seam of a
 * loop, its repeatability. The reader cases parse short texts and check the notes, instruments and
 * error messages without rendering them. The two halves share only the Score type.
 */
#include "engine/audio/synthesizer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/score_reader.hpp"

namespace engine {
namespace {

constexpr int kRate = 22050;

// Decay 0 and sustain 1 hold the note at full level between a 20 ms attack and a 50 ms release, so
// a test knows where the steady part lies.
Score OneNote(Waveform wave, float frequency, double length) {
    Score score;
    Instrument instrument;
    instrument.waveform = wave;
    instrument.attack = 0.02f;
    instrument.decay = 0;
    instrument.sustain = 1;
    instrument.release = 0.05f;
    score.instruments.push_back(instrument);
    score.notes.push_back({0, length, frequency, 1, 0});
    return score;
}

// The lag, in samples, at which the signal best matches itself, searched around `guess`.
double Period(const std::vector<float>& s, std::size_t from, std::size_t span, double guess) {
    double best = -1;
    std::size_t bestLag = 0;
    // Staying within 20% of the guess keeps out multiples of the period, where a repeating wave
    // matches itself as well. The signal must reach past from + span + 1.2 * guess.
    for (auto lag = static_cast<std::size_t>(guess * 0.8); lag <= static_cast<std::size_t>(guess * 1.2); ++lag) {
        double sum = 0;
        for (std::size_t i = from; i < from + span; ++i) sum += s[i] * s[i + lag];
        if (sum > best) best = sum, bestLag = lag;
    }
    // Refine between whole samples with a parabola through the neighbours.
    auto at = [&](std::size_t lag) {
        double sum = 0;
        for (std::size_t i = from; i < from + span; ++i) sum += s[i] * s[i + lag];
        return sum;
    };
    const double a = at(bestLag - 1), b = at(bestLag), c = at(bestLag + 1);
    // The parabola's peak lies between samples: sums 8, 10, 9 give 0.5 * (8 - 9) / (8 - 20 + 9) =
    // +0.17, towards the larger neighbour. Whole lags are too coarse, as 659.25 Hz has a period of
    // 33.45 samples and the test allows an error of 0.17.
    return static_cast<double>(bestLag) + 0.5 * (a - c) / (a - 2 * b + c);
}

TEST(Synthesizer, NotesSoundAtTheirPitch) {
    const struct {
        Waveform wave;
        float frequency;
    } cases[] = {{Waveform::Sine, 220},    {Waveform::Triangle, 440}, {Waveform::Square, 330},
                 {Waveform::Saw, 261.63f}, {Waveform::Pluck, 196},    {Waveform::Pluck, 659.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.wave)) + " at " + std::to_string(c.frequency));
        const AudioClip clip = Synthesizer(kRate).Render(OneNote(c.wave, c.frequency, 0.5), "note");
        const double expected = kRate / c.frequency;
        // The window covers about 0.09 s to 0.18 s, after the attack and well before the release
        // at 0.5 s, so the envelope does not skew the match.
        EXPECT_NEAR(Period(clip.samples, 2000, 2000, expected), expected, expected * 0.005);
    }
}

TEST(Synthesizer, NotesRiseFromSilenceAndDieAwayToIt) {
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Noise, Waveform::Pluck}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const AudioClip clip = Synthesizer(kRate).Render(OneNote(wave, 300, 0.2), "note");
        // 0.2 s of note and 0.05 s of release make 0.25 s: the clip must hold the whole release
        // and add less than 10 ms.
        ASSERT_GT(clip.samples.size(), static_cast<std::size_t>(0.25 * kRate));
        EXPECT_LT(clip.samples.size(), static_cast<std::size_t>(0.26 * kRate));
        float peak = 0;
        for (float s : clip.samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(std::abs(clip.samples.front()), 1e-3f);
        EXPECT_LT(std::abs(clip.samples.back()), 1e-3f);
        // The first and last milliseconds stay well under the note's loudness.
        for (std::size_t i = 0; i < 22; ++i) {
            EXPECT_LT(std::abs(clip.samples[i]), peak * 0.6f);
            EXPECT_LT(std::abs(clip.samples[clip.samples.size() - 1 - i]), peak * 0.6f);
        }
    }
}

// The note is held from 0.8 s to 1.3 s and released until 1.7 s, so in a one-second loop its last
// 0.7 s has to be mixed into the start, and the clip may not grow by a tail.
TEST(Synthesizer, ALoopIsExactlyItsLengthAndItsEndJoinsItsStart) {
    Score score = OneNote(Waveform::Triangle, 220, 0.5);
    score.instruments[0].release = 0.4f;
    score.notes[0].start = 0.8;  // held over the end, and its release rings on into the start
    score.length = 1.0;
    score.loop = true;
    score.echoDelay = 0.3f;
    score.echoFeedback = 0.4f;
    score.echoMix = 0.3f;
    const AudioClip clip = Synthesizer(kRate).Render(score, "loop");
    ASSERT_EQ(clip.samples.size(), static_cast<std::size_t>(kRate));

    // The steepest step inside the clip is the yardstick for the seam: a triangle wave has no
    // jumps of its own, so a cut tail would show as a larger one.
    float largestStep = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - 1]));
    EXPECT_GT(std::abs(clip.samples.front()), 0.01f);  // the tail came round
    EXPECT_LE(std::abs(clip.samples.front() - clip.samples.back()), largestStep);
}

TEST(Synthesizer, RendersTheSameSamplesEveryTime) {
    // Noise would differ between renders if its random source did not restart the same way. Using
    // two synthesizers also rules out a dependence on one object's state.
    Score score = OneNote(Waveform::Noise, 1, 0.1);
    score.notes.push_back({0.05, 0.1, 400, 0.5, 0});
    EXPECT_EQ(Synthesizer(kRate).Render(score, "a").samples, Synthesizer(kRate).Render(score, "b").samples);
}

TEST(ScoreReader, ReadsPatternsIntoNotesAtTheTempo) {
    const Score score = ScoreReader::ReadTune(
        "tempo 120   # two beats a second\n"
        "instrument lead square duty=0.25 volume=0.3\n"
        "instrument bass triangle\n"
        "pattern hook: A4:1 C#5 r:0.5 C4+E4:0.5@0.5\n"
        "track lead: hook hook^12*2\n"
        "track bass: hook\n",
        "test.txt");
    ASSERT_EQ(score.instruments.size(), 2u);
    EXPECT_EQ(score.instruments[0].waveform, Waveform::Square);
    EXPECT_FLOAT_EQ(score.instruments[0].duty, 0.25f);
    EXPECT_TRUE(score.loop);
    // A beat at tempo 120 is 0.5 s and a hook is 1 + 1 + 0.5 + 0.5 = 3 beats. The longer track,
    // the lead, sets the length.
    EXPECT_DOUBLE_EQ(score.length, 4.5);  // three three-beat hooks
    // A hook yields four notes, as the rest adds none and the chord two. Three on the lead and one
    // on the bass make 16, with the bass from index 12.
    ASSERT_EQ(score.notes.size(), 16u);
    const Note& a = score.notes[0];
    EXPECT_FLOAT_EQ(a.frequency, 440);
    EXPECT_DOUBLE_EQ(a.length, 0.5);
    const Note& sharp = score.notes[1];  // the length carries over
    EXPECT_NEAR(sharp.frequency, 554.37, 0.01);
    EXPECT_DOUBLE_EQ(sharp.start, 0.5);
    EXPECT_DOUBLE_EQ(sharp.length, 0.5);
    const Note& chordTop = score.notes[3];
    EXPECT_NEAR(chordTop.frequency, 329.63, 0.01);
    EXPECT_DOUBLE_EQ(chordTop.start, 1.25);
    EXPECT_FLOAT_EQ(chordTop.velocity, 0.5f);
    const Note& upAnOctave = score.notes[4];
    EXPECT_FLOAT_EQ(upAnOctave.frequency, 880);
    EXPECT_DOUBLE_EQ(upAnOctave.start, 1.5);
    EXPECT_DOUBLE_EQ(score.notes[8].start, 3.0);  // the repeat
    EXPECT_EQ(score.notes[12].instrument, 1u);
}

TEST(ScoreReader, ReadsSoundLayersGroupedByName) {
    const auto sounds = ScoreReader::ReadSounds(
        "ding sine pitch=1000 length=0.1\n"
        "# a comment line\n"
        "thud sine pitch=200 to=50 length=0.2 volume=0.8\n"
        "ding sine pitch=1500 delay=0.1\n",
        "sounds.txt");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].first, "ding");
    ASSERT_EQ(sounds[0].second.notes.size(), 2u);
    EXPECT_NEAR(sounds[0].second.notes[1].start, 0.1, 1e-6);
    const Score& thud = sounds[1].second;
    // A gliding note stores its end pitch, 50; the instrument carries the start as a ratio, 200 /
    // 50 = 4, and the glide lasts the note's 0.2 s.
    EXPECT_FLOAT_EQ(thud.notes[0].frequency, 50);
    EXPECT_FLOAT_EQ(thud.instruments[0].glide, 4);
    EXPECT_FLOAT_EQ(thud.instruments[0].glideTime, 0.2f);
    EXPECT_FALSE(thud.loop);
}

TEST(ScoreReader, FaultsNameTheFileAndLine) {
    const std::string head = "tempo 100\ninstrument lead sine\n";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"tempo fast\n", "tune.txt:1: \"fast\" is not a number for tempo"},
        {head + "pattern a: H4:1\n", "tune.txt:3: \"H4\" is not a note"},
        {head + "pattern a: C4:0\n", "tune.txt:3: a note length must be above 0"},
        {head + "pattern a: C4:1\ntrack lead: b\n", "tune.txt:4: unknown pattern \"b\""},
        {head + "pattern a: C4:1\ntrack lute: a\n", "tune.txt:4: unknown instrument \"lute\""},
        {head + "instrument lead sine\n", "tune.txt:3: instrument lead is defined twice"},
        {head + "instrument pad organ\n", "tune.txt:3: unknown waveform \"organ\""},
        {head + "instrument pad sine warmth=2\n", "tune.txt:3: unknown setting \"warmth\""},
        {head + "instrument pad sine sustain=2\n", "tune.txt:3: sustain must be from"},
        {head + "\n\nlength 2\npattern a: C4:3\ntrack lead: a\n", "tune.txt:7: the track runs"},
        {"instrument lead sine\npattern a: C4\ntrack lead: a\n", "tune.txt: the tune has no tempo line"},
        {head + "swing 0.6\n", "tune.txt:3: unknown statement \"swing\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ScoreReader::ReadTune(c.text, "tune.txt");
            ADD_FAILURE() << "no fault reported";
        } catch (const std::runtime_error& fault) {
            // rfind from position 0 matches only at the start, so a case may give just the opening
            // of a message.
            EXPECT_EQ(std::string(fault.what()).rfind(c.message, 0), 0u) << fault.what();
        }
    }
    try {
        ScoreReader::ReadSounds("ok sine\nbad sine pitch=-3\n", "sounds.txt");
        ADD_FAILURE() << "no fault reported";
    } catch (const std::runtime_error& fault) {
        EXPECT_STREQ(fault.what(), "sounds.txt:2: pitch and to must be above 0");
    }
}

}  // namespace
}  // namespace engine
