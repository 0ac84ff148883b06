/*
 * Turns the YAML tree of a sound recipe into a Recipe, refusing unknown keys, values out of range
 * and names that lead nowhere, so that synthesis can rely on what it gets. Recipe::Parse hands
 * over to ParseEffect or ParseMusic, which call small parsers that take a node and the dotted path
 * of its field for messages. In a tune the bars and instruments must be in the Recipe before
 * ParseTrack looks them up. PatternReader keeps the running beat while it turns text into note
 * events. A fault leaves through DataNode::Fail, which must not return, since the code after it
 * uses what was just checked.
 */
#include "engine/audio/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/assets/DataNode.h"
#include "engine/audio/Decibels.h"

namespace Engine::Audio {
namespace {

std::string Join(const std::string& prefix, std::string_view key) {
    return prefix.empty() ? std::string(key) : prefix + "." + std::string(key);
}

void ExpectMap(const DataNode& node, const std::string& field) {
    if (!node.IsMap()) node.Fail(field, "expected a map of fields");
}

/// Every key of `map` must be one of `allowed`.
void CheckKeys(const DataNode& map, const std::string& prefix,
               std::initializer_list<std::string_view> allowed) {
    ExpectMap(map, prefix);
    for (auto& [key, value] : map.Entries())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            value.Fail(Join(prefix, key), "is not a field here");
}

// `fallback` is returned without the range check, so a caller may pass a value outside `lo` to
// `hi` as a mark for "not given": ParseLayer passes -1 for a duration that must otherwise lie
// between 0 and 600.
float Number(const DataNode& map, std::string_view key, const std::string& prefix, float fallback, float lo,
             float hi) {
    const DataNode* n = map.Get(key);
    if (!n) return fallback;
    std::string field = Join(prefix, key);
    double v = n->AsDouble(field);
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused; `v
    // < lo || v > hi` would let it through.
    if (!(v >= lo && v <= hi)) n->Fail(field, fmt::format("must lie between {} and {}", lo, hi));
    return static_cast<float>(v);
}

float Pitch(const DataNode& node, const std::string& field) {
    if (!node.IsScalar()) node.Fail(field, "expected a note such as C4 or a number of hertz");
    float hz;
    if (ParseNoteName(node.Scalar(), hz)) return hz;
    double v = 0;
    const std::string& s = node.Scalar();
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must use up the whole text: "440Hz" stops at the H and is refused.
    if (ec != std::errc() || p != s.data() + s.size())
        node.Fail(field, fmt::format("\"{}\" is neither a note (C4, F#5, Bb3) nor hertz", s));
    if (!(v >= 1 && v <= 20000)) node.Fail(field, "must lie between 1 and 20000 Hz");
    return static_cast<float>(v);
}

bool Flag(const DataNode& map, std::string_view key, const std::string& prefix, bool fallback) {
    const DataNode* n = map.Get(key);
    return n ? n->AsBool(Join(prefix, key)) : fallback;
}

// A new wave needs an entry here, a place in the message and a case in RenderLayer, whose switch
// leaves the sample at 0 for a wave without one.
Wave ParseWave(const DataNode& node, const std::string& field) {
    static const std::pair<const char*, Wave> names[] = {{"sine", Wave::Sine},   {"square", Wave::Square},
                                                         {"saw", Wave::Saw},     {"triangle", Wave::Triangle},
                                                         {"noise", Wave::Noise}, {"pink", Wave::Pink},
                                                         {"brown", Wave::Brown}, {"pluck", Wave::Pluck}};
    const std::string& s = node.AsString(field);
    for (auto& [name, w] : names)
        if (s == name) return w;
    node.Fail(field,
              fmt::format("\"{}\" is not a wave: sine, square, saw, triangle, noise, pink, brown, pluck", s));
}

// The member defaults of Envelope serve as fallbacks: with only `attack` given, decay stays 0,
// sustain 1 and release 0.05. Times of 0 are allowed, as EnvelopeShape skips a stage without
// length instead of dividing by it.
Envelope ParseEnvelope(const DataNode& node, const std::string& prefix) {
    CheckKeys(node, prefix, {"attack", "decay", "sustain", "release"});
    Envelope e;
    e.attack = Number(node, "attack", prefix, e.attack, 0, 30);
    e.decay = Number(node, "decay", prefix, e.decay, 0, 30);
    e.sustain = Number(node, "sustain", prefix, e.sustain, 0, 1);
    e.release = Number(node, "release", prefix, e.release, 0, 30);
    return e;
}

// Serves both ParseLayers and ParseInstrument. A field that ParseLayer starts to read must be
// added here, or it is refused before it gets there.
constexpr std::initializer_list<std::string_view> LayerKeys = {
    "wave",   "pitch", "interval", "at",         "duration", "gain",    "envelope", "sweep",
    "filter", "duty",  "fm",       "brightness", "drive",    "vibrato", "detune"};

// Expects a map whose keys the caller has checked, since the allowed set differs: an instrument
// written as a single layer may also have `gate`.
Layer ParseLayer(const DataNode& node, const std::string& prefix) {
    Layer l;
    const DataNode* wave = node.Get("wave");
    if (!wave) node.Fail(Join(prefix, "wave"), "is required");
    l.wave = ParseWave(*wave, Join(prefix, "wave"));
    // A pitch given here wins over the played note: RenderLayer then ignores both the note and
    // `interval`. Without it the layer follows the note, and the default pitchHz serves only where
    // no note is given, as in effects and steps.
    if (const DataNode* p = node.Get("pitch")) {
        l.fixedPitch = true;
        l.pitchHz = Pitch(*p, Join(prefix, "pitch"));
    }
    l.interval = Number(node, "interval", prefix, 0, -96, 96);
    l.at = Number(node, "at", prefix, 0, 0, 600);
    l.duration = Number(node, "duration", prefix, -1, 0, 600);
    l.gainDb = Number(node, "gain", prefix, 0, MutedDb, 24);
    if (const DataNode* e = node.Get("envelope")) l.envelope = ParseEnvelope(*e, Join(prefix, "envelope"));
    if (const DataNode* s = node.Get("sweep")) {
        std::string sp = Join(prefix, "sweep");
        CheckKeys(*s, sp, {"to", "by", "time"});
        l.sweep = true;
        const DataNode* to = s->Get("to");
        const DataNode* by = s->Get("by");
        // Equal results mean that both keys are there or neither is.
        if ((to != nullptr) == (by != nullptr))
            s->Fail(sp, "needs either `to` (a pitch) or `by` (semitones)");
        if (to) l.sweepToHz = Pitch(*to, Join(sp, "to"));
        if (by) {
            l.sweepBy = true;
            l.sweepSemitones = Number(*s, "by", sp, 0, -96, 96);
        }
        l.sweepTime = Number(*s, "time", sp, l.sweepTime, 0.001f, 60);
    }
    if (const DataNode* f = node.Get("filter")) {
        std::string fp = Join(prefix, "filter");
        CheckKeys(*f, fp, {"type", "cutoff", "to", "time", "resonance"});
        const DataNode* type = f->Get("type");
        if (!type) f->Fail(Join(fp, "type"), "is required: lowpass, highpass or bandpass");
        const std::string& t = type->AsString(Join(fp, "type"));
        if (t == "lowpass")
            l.filter = FilterType::LowPass;
        else if (t == "highpass")
            l.filter = FilterType::HighPass;
        else if (t == "bandpass")
            l.filter = FilterType::BandPass;
        else
            type->Fail(Join(fp, "type"),
                       fmt::format("\"{}\" is not a filter: lowpass, highpass, bandpass", t));
        l.cutoff = Number(*f, "cutoff", fp, l.cutoff, 10, 24000);
        l.cutoffTo = Number(*f, "to", fp, -1, 10, 24000);
        l.filterTime = Number(*f, "time", fp, 0, 0, 600);
        // RenderLayer divides by this time when it sweeps the cutoff, so `to` calls for a time
        // above the default of 0. A time without `to` is accepted and changes nothing.
        if (l.cutoffTo > 0 && l.filterTime <= 0) f->Fail(Join(fp, "time"), "a cutoff sweep needs a time");
        l.resonance = Number(*f, "resonance", fp, l.resonance, 0.1f, 20);
    }
    l.duty = Number(node, "duty", prefix, l.duty, 0.01f, 0.99f);
    if (const DataNode* fm = node.Get("fm")) {
        std::string mp = Join(prefix, "fm");
        CheckKeys(*fm, mp, {"ratio", "index"});
        // Only the sine case of RenderLayer looks at fmIndex, so on another wave the setting would
        // be silently lost. The test needs l.wave, which is read first.
        if (l.wave != Wave::Sine) fm->Fail(mp, "frequency modulation needs the sine wave");
        // These defaults differ from Layer's own: an empty `fm` map gives ratio 1 and index 1,
        // while a layer without `fm` keeps index 0 and plays a plain sine. `vibrato` works the
        // same way, with 5 Hz and 10 cents.
        l.fmRatio = Number(*fm, "ratio", mp, 1, 0.01f, 32);
        l.fmIndex = Number(*fm, "index", mp, 1, 0, 50);
    }
    l.brightness = Number(node, "brightness", prefix, l.brightness, 0, 1);
    l.driveDb = Number(node, "drive", prefix, 0, 0, 60);
    if (const DataNode* v = node.Get("vibrato")) {
        std::string vp = Join(prefix, "vibrato");
        CheckKeys(*v, vp, {"rate", "depth"});
        l.vibratoRate = Number(*v, "rate", vp, 5, 0, 40);
        l.vibratoDepth = Number(*v, "depth", vp, 10, 0, 1200);
    }
    l.detune = Number(node, "detune", prefix, 0, -1200, 1200);
    return l;
}

Delay ParseDelay(const DataNode& node, const std::string& prefix) {
    CheckKeys(node, prefix, {"time", "feedback", "mix"});
    Delay d;
    d.time = Number(node, "time", prefix, 0.25f, 0.001f, 4);
    // Stays below 1 so that the echoes die away; ApplyDelay and DelayTail also divide by its
    // logarithm, which would be 0 at 1.
    d.feedback = Number(node, "feedback", prefix, 0.3f, 0, 0.95f);
    d.mix = Number(node, "mix", prefix, 0.3f, 0, 1);
    return d;
}

std::vector<Layer> ParseLayers(const DataNode& list, const std::string& field) {
    if (!list.IsList() || list.Items().empty()) list.Fail(field, "expected a list of layers");
    std::vector<Layer> layers;
    for (std::size_t i = 0; i < list.Items().size(); ++i) {
        std::string p = fmt::format("{}[{}]", field, i);
        const DataNode& item = list.Items()[i];
        CheckKeys(item, p, LayerKeys);
        layers.push_back(ParseLayer(item, p));
    }
    return layers;
}

Instrument ParseInstrument(const std::string& name, const DataNode& node, const std::string& prefix) {
    ExpectMap(node, prefix);
    Instrument in;
    in.name = name;
    // An instrument is either a list under `layers` or the fields of one layer written directly.
    // In the second form ParseLayer reads `gain` and in.gainDb stays 0; reading it here as well
    // would count it twice, because RenderMusic adds the two.
    if (const DataNode* layers = node.Get("layers")) {
        CheckKeys(node, prefix, {"layers", "gate", "gain"});
        in.layers = ParseLayers(*layers, Join(prefix, "layers"));
        in.gainDb = Number(node, "gain", prefix, 0, MutedDb, 24);
    } else {
        // CheckKeys takes an initializer_list, which cannot grow at run time, so `gate` is added
        // to a copy and the test repeated by hand.
        std::vector<std::string_view> keys(LayerKeys);
        keys.push_back("gate");
        for (auto& [key, value] : node.Entries())
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                value.Fail(Join(prefix, key), "is not a field here");
        in.layers.push_back(ParseLayer(node, prefix));
    }
    // A share of the note's length: at 0.9 a note is let go a little before the next, above 1 it
    // is held into what follows.
    in.gate = Number(node, "gate", prefix, in.gate, 0.01f, 4);
    return in;
}

/// Reads note and step patterns into events, following @name into the recipe's patterns.
class PatternReader {
public:
    PatternReader(const Recipe& r, const DataNode* patterns) : recipe(r), patterns(patterns) {}

    // Beat, current length and events carry on from one list item to the next, so a list plays as
    // one long line. `steps` also governs what @name leads to: the same pattern is read as steps
    // or as notes depending on the track that calls it.
    void Read(const DataNode& node, const std::string& field, bool steps, double stepLength, int depth = 0) {
        if (node.IsList()) {
            for (std::size_t i = 0; i < node.Items().size(); ++i)
                Read(node.Items()[i], fmt::format("{}[{}]", field, i), steps, stepLength, depth);
            return;
        }
        if (!node.IsScalar())
            node.Fail(field, steps ? "expected steps such as \"x...x...\""
                                   : "expected notes such as \"C4 8 E4 G4 4\"");
        const std::string& text = node.Scalar();
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            std::size_t start = i;
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            // Only trailing blanks were left. The break also keeps an empty token away from
            // token[0] below.
            if (start == i) break;
            std::string_view token(text.data() + start, i - start);
            if (token[0] == '@') {
                Pattern(node, field, token.substr(1), steps, stepLength, depth);
            } else if (steps) {
                for (char c : token) Step(node, field, c, stepLength);
            } else {
                Note(node, field, token);
            }
        }
        lastNote = -1;  // a length never reaches back into another line
    }

    std::vector<NoteEvent> events;
    double beat = 0;

private:
    void BarLine(const DataNode& node, const std::string& field) {
        // Added-up fractions may land a hair below a bar, say at 3.9999999 of 4, so the distance
        // is taken to the nearer bar line on either side. With 4 per bar, beat 8 gives 0 and
        // passes; beat 7 gives min(3, 1) = 1 and fails.
        double inBar = std::fmod(beat, recipe.beatsPerBar);
        if (std::min(inBar, recipe.beatsPerBar - inBar) > 1e-6)
            node.Fail(field, fmt::format("the bar line after {} quarter notes is not on a bar ({} per bar)",
                                         NumberText(beat), recipe.beatsPerBar));
    }

    static std::string NumberText(double v) { return fmt::format("{:g}", v); }

    void Pattern(const DataNode& node, const std::string& field, std::string_view name, bool steps,
                 double stepLength, int depth) {
        const DataNode* p = patterns ? patterns->Get(name) : nullptr;
        if (!p) node.Fail(field, fmt::format("no pattern \"{}\"", name));
        // Counts nesting instead of looking for a cycle, so a pattern that calls itself ends here
        // and not in a stack overflow; a plain chain that goes deeper is refused as well.
        if (depth > 16) node.Fail(field, fmt::format("pattern \"{}\" plays itself", name));
        // Without this, a pattern that begins with a length would change the note before the
        // @name. Read clears it again after the pattern's text, so a length right after @name is
        // refused too.
        lastNote = -1;
        Read(*p, "patterns." + std::string(name), steps, stepLength, depth + 1);
    }

    // Steps have hz 0, which makes the instrument sound at its own pitch. A silent step adds no
    // event but still moves the beat; a bar line takes no time, hence its early return.
    void Step(const DataNode& node, const std::string& field, char c, double stepLength) {
        switch (c) {
            case 'x':
                events.push_back({beat, stepLength, 0, 1});
                break;
            case 'o':
                events.push_back({beat, stepLength, 0, 0.4f});
                break;
            case '.':
            case '-':
                break;
            case '|':
                BarLine(node, field);
                return;
            default:
                node.Fail(field, fmt::format("'{}' is not a step: x (hit), o (soft hit), . (nothing), |", c));
        }
        beat += stepLength;
    }

    // A note is entered with the length in force and corrected if a length follows. In "C4 8 E4 G4
    // 4", C4 starts at 0 with length 1, which the 8 turns into 0.5; E4 takes 0.5 from beat 0.5; G4
    // starts at 1 and the 4 makes it last 1, so the line ends at beat 2.
    void Note(const DataNode& node, const std::string& field, std::string_view token) {
        if (token == "|") {
            BarLine(node, field);
            lastNote = -1;
            return;
        }
        // A leading digit means a length, so a pitch in hertz cannot be written in a note line.
        if (std::isdigit(static_cast<unsigned char>(token[0]))) {
            Length(node, field, token);
            return;
        }
        // The index that the next event will get. A rest adds none, so a length after it changes
        // no event but still moves the beat.
        lastNote = static_cast<int>(events.size());
        lastStart = beat;
        if (token != "-") {
            std::size_t from = 0;
            // With `<=` a trailing plus gets one more round: "C4+" then yields an empty name,
            // which is refused, instead of passing as a plain C4.
            while (from <= token.size()) {
                std::size_t plus = token.find('+', from);
                std::string_view one =
                    token.substr(from, plus == std::string_view::npos ? token.npos : plus - from);
                float hz;
                if (!ParseNoteName(one, hz))
                    node.Fail(
                        field,
                        fmt::format("\"{}\" is not a note (C4, F#5, Bb3, a chord C4+E4, a rest -)", one));
                // The notes of a chord share one start; the beat moves on once, after the loop.
                events.push_back({beat, length, hz, 1});
                if (plus == std::string_view::npos) break;
                from = plus + 1;
            }
        }
        beat += length;
    }

    void Length(const DataNode& node, const std::string& field, std::string_view token) {
        if (lastNote < 0) node.Fail(field, fmt::format("the length {} follows no note", token));
        bool dotted = token.back() == '.';
        std::string_view digits = dotted ? token.substr(0, token.size() - 1) : token;
        int value = 0;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || p != digits.data() + digits.size() ||
            (value != 1 && value != 2 && value != 4 && value != 8 && value != 16 && value != 32 &&
             value != 64))
            node.Fail(
                field,
                fmt::format("\"{}\" is not a note length: 1, 2, 4, 8, 16, 32 or 64, maybe dotted", token));
        // "8" gives 4 / 8 = 0.5 and "8." gives 0.75. The value stays in force for the notes that
        // follow, dot included.
        length = 4.0 / value * (dotted ? 1.5 : 1.0);
        // Counted again from the note's start, as Note has already moved the beat by the previous
        // length.
        beat = lastStart + length;
        for (std::size_t i = static_cast<std::size_t>(lastNote); i < events.size(); ++i)
            events[i].length = length;
        lastNote = -1;  // one length per note
    }

    const Recipe& recipe;
    const DataNode* patterns;
    double length = 1;  // quarter notes
    int lastNote = -1;  // first event of the note that may still be given a length (-1: none)
    double lastStart = 0;
};

Track ParseTrack(Recipe& r, const DataNode& node, const std::string& prefix, const DataNode* patterns) {
    CheckKeys(node, prefix, {"instrument", "notes", "steps", "step", "gain", "pan", "transpose"});
    Track t;
    const DataNode* inst = node.Get("instrument");
    if (!inst) node.Fail(Join(prefix, "instrument"), "is required");
    const std::string& name = inst->AsString(Join(prefix, "instrument"));
    auto it =
        std::find_if(r.instruments.begin(), r.instruments.end(), [&](auto& i) { return i.name == name; });
    if (it == r.instruments.end())
        inst->Fail(Join(prefix, "instrument"), fmt::format("no instrument \"{}\"", name));
    // RenderMusic uses this as an index into r.instruments, so that vector must keep its order
    // from here on.
    t.instrument = static_cast<int>(it - r.instruments.begin());
    t.gainDb = Number(node, "gain", prefix, 0, MutedDb, 24);
    t.pan = Number(node, "pan", prefix, 0, -1, 1);
    float transpose = Number(node, "transpose", prefix, 0, -96, 96);

    const DataNode* notes = node.Get("notes");
    const DataNode* steps = node.Get("steps");
    if ((notes != nullptr) == (steps != nullptr)) node.Fail(prefix, "needs either `notes` or `steps`");
    PatternReader reader(r, patterns);
    if (notes) {
        if (node.Get("step")) node.Get("step")->Fail(Join(prefix, "step"), "belongs with `steps`");
        reader.Read(*notes, Join(prefix, "notes"), false, 0);
    } else {
        // The step is a fraction of a whole note: 16 gives 4 / 16 = 0.25 quarter notes, 12 gives a
        // third of one, an eighth-note triplet.
        float step = Number(node, "step", prefix, 16, 1, 64);
        reader.Read(*steps, Join(prefix, "steps"), true, 4.0 / step);
    }
    const DataNode& at = notes ? *notes : *steps;
    std::string field = Join(prefix, notes ? "notes" : "steps");
    t.beats = reader.beat;
    double loop = r.LoopBeats();
    // Empty text and bar lines alone end up here, which also keeps 0 out of the division below.
    if (t.beats <= 0) at.Fail(field, "is empty");
    if (t.beats > loop + 1e-6)
        at.Fail(field, fmt::format("lasts {:g} quarter notes, longer than the tune's {:g}", t.beats, loop));
    // The pattern repeats until the tune is full, so a whole number of passes must fit;
    // RenderMusic rounds the same quotient. With 8 bars of 4 the tune lasts 32: a pattern of 8
    // gives 4 passes, one of 12 gives 2.67 and is refused.
    double times = loop / t.beats;
    if (std::abs(times - std::round(times)) > 1e-6)
        at.Fail(field, fmt::format("lasts {:g} quarter notes, which does not divide the tune's {:g}", t.beats,
                                   loop));
    t.notes = std::move(reader.events);
    // 12 semitones double the frequency. Steps keep their 0, so transposing does not affect them.
    if (transpose != 0)
        for (auto& n : t.notes)
            if (n.hz > 0) n.hz *= std::pow(2.0f, transpose / 12);
    return t;
}

void ParseEffect(Recipe& r, const DataNode& node) {
    const std::string prefix = "effect";
    CheckKeys(node, prefix, {"peak", "seed", "loop", "length", "delay", "layers"});
    r.kind = Recipe::Kind::Effect;
    r.peakDb = Number(node, "peak", prefix, r.peakDb, -60, 0);
    r.seed = static_cast<std::uint32_t>(Number(node, "seed", prefix, 1, 0, 1e9f));
    r.loop = Flag(node, "loop", prefix, false);
    r.length = Number(node, "length", prefix, 0, 0, 600);
    // A loop needs a stated point at which tails wrap to the start; a length of 0 would mean the
    // natural length, tail included.
    if (r.loop && r.length <= 0) node.Fail(Join(prefix, "length"), "a looping effect needs its length");
    if (const DataNode* d = node.Get("delay")) r.delay = ParseDelay(*d, Join(prefix, "delay"));
    const DataNode* layers = node.Get("layers");
    if (!layers) node.Fail(Join(prefix, "layers"), "is required");
    r.layers = ParseLayers(*layers, Join(prefix, "layers"));
}

void ParseMusic(Recipe& r, const DataNode& node) {
    const std::string prefix = "music";
    CheckKeys(node, prefix,
              {"tempo", "beatsPerBar", "bars", "peak", "seed", "delay", "patterns", "instruments", "tracks"});
    r.kind = Recipe::Kind::Music;
    r.tempo = Number(node, "tempo", prefix, r.tempo, 20, 400);
    r.beatsPerBar = static_cast<int>(Number(node, "beatsPerBar", prefix, 4, 1, 16));
    r.bars = static_cast<int>(Number(node, "bars", prefix, 8, 1, 512));
    r.peakDb = Number(node, "peak", prefix, r.peakDb, -60, 0);
    r.seed = static_cast<std::uint32_t>(Number(node, "seed", prefix, 1, 0, 1e9f));
    if (const DataNode* d = node.Get("delay")) r.delay = ParseDelay(*d, Join(prefix, "delay"));
    const DataNode* patterns = node.Get("patterns");
    // Only the shape is checked here. A pattern's text is parsed when a track calls it, since its
    // reading depends on whether that track has notes or steps.
    if (patterns) ExpectMap(*patterns, Join(prefix, "patterns"));
    const DataNode* instruments = node.Get("instruments");
    if (!instruments) node.Fail(Join(prefix, "instruments"), "is required");
    ExpectMap(*instruments, Join(prefix, "instruments"));
    for (auto& [name, value] : instruments->Entries())
        r.instruments.push_back(ParseInstrument(name, value, "instruments." + name));
    const DataNode* tracks = node.Get("tracks");
    if (!tracks || !tracks->IsList() || tracks->Items().empty())
        (tracks ? *tracks : node).Fail(Join(prefix, "tracks"), "expected a list of tracks");
    for (std::size_t i = 0; i < tracks->Items().size(); ++i)
        r.tracks.push_back(ParseTrack(r, tracks->Items()[i], fmt::format("tracks[{}]", i), patterns));
}

}  // namespace

bool ParseNoteName(std::string_view text, float& hz) {
    // Semitones above the C of the same octave, which is why A and B, though first, hold the
    // largest numbers.
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2) return false;
    char letter = text[0];
    if (letter < 'A' || letter > 'G') return false;
    int note = semitones[letter - 'A'];
    std::size_t i = 1;
    // The octave belongs to the letter, not to the sound: "B#3" comes to 60 like "C4", and "Cb4"
    // to 59 like "B3".
    if (text[i] == '#')
        note += 1, ++i;
    else if (text[i] == 'b')
        note -= 1, ++i;
    int octave = 0;
    auto [p, ec] = std::from_chars(text.data() + i, text.data() + text.size(), octave);
    if (ec != std::errc() || p != text.data() + text.size() || i == text.size() || octave < -1 || octave > 9)
        return false;
    // C4 gives 12 * 5 + 0 = 60 and Bb3 gives 12 * 4 + 11 - 1 = 58. `hz` is written only here, so
    // it stays untouched when the text is no note.
    hz = NoteToHz(static_cast<float>(12 * (octave + 1) + note));
    return true;
}

Recipe Recipe::Parse(const DataNode& root) {
    Recipe r;
    r.file = root.File();
    // With exactly one key, and that one known, the lookup of `music` below cannot come back
    // empty.
    if (!root.IsMap() || root.Size() != 1 || (!root.Get("effect") && !root.Get("music")))
        root.Fail("", "a sound recipe is a map with one key: effect or music");
    if (const DataNode* e = root.Get("effect"))
        ParseEffect(r, *e);
    else
        ParseMusic(r, *root.Get("music"));
    return r;
}

Recipe Recipe::Read(const std::string& file) { return Parse(DataNode::ParseFile(file)); }

}  // namespace Engine::Audio
