// Sound recipes: the note notation, faults that name their file, line and field, the same samples from
// the same recipe, and music that loops without a seam.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/DataNode.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/audio/Recipe.h"
#include "engine/audio/Synth.h"

using namespace Engine;
using namespace Engine::Audio;
using namespace AudioTest;

namespace {

// Parses recipes written as inline YAML and checks the notes, the faults or the synthesized
// samples that come of them. Parse turns text into a Recipe, Music wraps track lines in a fixed
// header, and Synthesize renders a recipe to a clip. The loop tests compare the step across the
// seam with the largest step inside the sound, so they need no fixed threshold.
Recipe Parse(const std::string& text) { return Recipe::Parse(DataNode::ParseText(text, "test.yaml")); }

std::string Music(const std::string& tracks, const std::string& extra = "") {
    return "music:\n  tempo: 120\n  bars: 2\n" + extra +
           "  instruments:\n    lead: {wave: sine}\n    drum: {wave: noise, duration: 0.05}\n  tracks:\n" +
           tracks;
}

// A number after a note is its length as a fraction of a whole note, and a note without one keeps
// the last length: C4 and E4 are eighths of 0.5 beat, G4 a quarter of 1. The half rest fills the
// bar to beat 4, where the pattern starts. There the dot makes the half note 3 beats, and both
// notes of the chord start together, followed by C5 at beat 7.
TEST(RecipeTest, NotesCarryTheirLengthAndPatternsRepeat) {
    Recipe r =
        Parse(Music("    - {instrument: lead, notes: \"C4 8 E4 G4 4 - 2 | @p\"}\n"
                    "    - {instrument: drum, steps: \"x.o. x...\", step: 8}\n",
                    "  patterns: {p: \"A4+C5 2. C5 8 -\"}\n"));
    const Track& lead = r.tracks[0];
    ASSERT_EQ(lead.notes.size(), 6u);
    struct Expected {
        double beat, length;
        float hz;
    };
    const Expected expected[] = {{0, 0.5, 261.63f}, {0.5, 0.5, 329.63f}, {1, 1, 392.0f},
                                 {4, 3, 440.0f},    {4, 3, 523.25f},     {7, 0.5, 523.25f}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(lead.notes[i].beat, expected[i].beat) << i;
        EXPECT_DOUBLE_EQ(lead.notes[i].length, expected[i].length) << i;
        EXPECT_NEAR(lead.notes[i].hz, expected[i].hz, 0.01f) << i;
    }
    EXPECT_DOUBLE_EQ(lead.beats, 8) << "the trailing rest keeps the last length";

    // Eight steps of an eighth make 4 beats, and the space in the string takes no time. The hits
    // on steps 0, 2 and 4 therefore fall on beats 0, 1 and 2.
    const Track& drum = r.tracks[1];
    EXPECT_DOUBLE_EQ(drum.beats, 4) << "half the tune: it plays twice";
    ASSERT_EQ(drum.notes.size(), 3u);
    EXPECT_DOUBLE_EQ(drum.notes[1].beat, 1);
    EXPECT_LT(drum.notes[1].gain, drum.notes[0].gain) << "o is a soft hit";
    EXPECT_DOUBLE_EQ(drum.notes[2].beat, 2);
}

TEST(RecipeTest, FaultsNameFileLineAndField) {
    struct Case {
        std::string text;
        int line;
        std::string field, message;
    };
    const Case cases[] = {
        {"effect:\n  layers:\n    - wave: sawtooth\n", 3, "effect.layers[0].wave", "is not a wave"},
        {"effect:\n  layers:\n    - wave: sine\n      pich: C4\n", 4, "effect.layers[0].pich", "not a field"},
        {"effect:\n  layers:\n    - {wave: sine, pitch: H2}\n", 3, "effect.layers[0].pitch",
         "neither a note"},
        {"effect:\n  loop: true\n  layers:\n    - {wave: noise}\n", 2, "effect.length", "needs its length"},
        {Music("    - instrument: lead\n      notes: \"C4 8 H4 8\"\n"), 9, "tracks[0].notes",
         "\"H4\" is not a note"},
        {Music("    - {instrument: lead, notes: \"C4 4 D4 |\"}\n"), 8, "tracks[0].notes", "bar line"},
        {Music("    - {instrument: lead, notes: \"C4 3\"}\n"), 8, "tracks[0].notes", "not a note length"},
        {Music("    - {instrument: flute, notes: \"C4 1\"}\n"), 8, "tracks[0].instrument", "no instrument"},
        {Music("    - {instrument: lead, notes: \"C4 2.\"}\n"), 8, "tracks[0].notes", "does not divide"},
        {Music("    - {instrument: drum, steps: \"x.y.\"}\n"), 8, "tracks[0].steps", "not a step"},
        {Music("    - instrument: lead\n      notes: [\"C4 1\", \"@chorus\"]\n"), 9, "tracks[0].notes[1]",
         "no pattern"},
    };
    for (const Case& c : cases) {
        try {
            Parse(c.text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no fault in\n" << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "test.yaml");
            EXPECT_EQ(e.Line(), c.line) << e.what();
            EXPECT_EQ(e.Field(), c.field) << e.what();
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.what();
        }
    }
}

// The seed drives the noise, so changing it must change the samples, while the clip's name must
// not. The effect has both noise and a pluck, and runs through a moving filter and a delay, so
// that state carried over from one synthesis to the next would show.
TEST(RecipeTest, TheSameRecipeGivesTheSameSamples) {
    const std::string text =
        "effect:\n  seed: 4\n  delay: {time: 0.05, feedback: 0.4, mix: 0.3}\n  layers:\n"
        "    - {wave: noise, filter: {type: bandpass, cutoff: 2000, to: 300, time: 0.2}, duration: 0.1}\n"
        "    - {wave: pluck, pitch: A3, duration: 0.3}\n";
    auto a = Synthesize(Parse(text), "a");
    auto b = Synthesize(Parse(text), "b");
    // Guards the comparison below, since two empty clips would also be equal.
    ASSERT_GT(a->Frames(), 10000u);
    EXPECT_TRUE(std::ranges::equal(a->Pcm(), b->Pcm()));
    auto reseeded = Synthesize(Parse(std::string(text).replace(text.find("seed: 4"), 7, "seed: 5")), "c");
    EXPECT_FALSE(std::ranges::equal(a->Pcm(), reseeded->Pcm()));
    EXPECT_NEAR(a->Peak(), DbToGain(-3), 1e-4f) << "scaled to its peak";
}

TEST(RecipeTest, MusicLoopsWithoutASeam) {
    // A held note whose release rings past the loop's end: cut off there, it would click.
    auto tune = Synthesize(
        Parse("music:\n  tempo: 120\n  bars: 1\n  delay: {time: 0.3, feedback: 0.5, mix: 0.3}\n"
              "  instruments:\n    pad: {wave: triangle, envelope: {attack: 0.05, release: 0.6}, gate: 1}\n"
              "  tracks:\n    - {instrument: pad, notes: \"- 2. E4 4\"}\n"),
        "pad");
    // Four beats of 0.5 s at 48000 samples a second: the release and the echoes must not lengthen
    // the clip.
    ASSERT_EQ(tune->Frames(), 96000u) << "four beats at 120";
    auto left = Channel(tune->Samples());
    float inside = MaxStep(left);
    EXPECT_LE(std::abs(left.front() - left.back()), inside);
    // The tune opens with three beats of rest, so a sound at its very first sample can only come
    // from the tail of the last note.
    EXPECT_GT(std::abs(left.front()), 0.01f) << "the tail wrapped round to the start";

    Mixer mixer;
    mixer.Play(tune, {.loop = true});
    // The clip lasts 2 s, so 5 s of playing crosses the seam at 2 s and at 4 s.
    auto played = Channel(Render(mixer, 5));  // past the loop point twice
    EXPECT_LE(MaxStep(played), inside * 1.05f);
}

TEST(RecipeTest, LoopingEffectsWrapToo) {
    auto loop = Synthesize(
        Parse("effect:\n  loop: true\n  length: 0.5\n  layers:\n"
              "    - {wave: sine, pitch: 300, duration: 0.4, envelope: {attack: 0.1, release: 0.1}}\n"),
        "hum");
    // The recipe's length of 0.5 s alone sets the size, because a loop has to repeat at exactly
    // that interval.
    EXPECT_EQ(loop->Frames(), 24000u);
    auto s = Channel(loop->Samples(), 1);
    EXPECT_LE(std::abs(s.front() - s.back()), MaxStep(s));
}

}  // namespace
