/*
 * Mixes clips as voices through a tree of groups and a limiter into stereo samples. The main
 * thread owns the slots and queues Commands; Render, on the device's thread or the mixing thread,
 * applies them to voices and groups and mixes in chunks. News comes back through the atomics ended
 * and positions. Without a device, Advance hands each frame's share to the mixing thread, and
 * Settle waits for it before the main thread queues or asks anything. renderMutex guards voices,
 * groups and the recording, queueMutex only the queue; where both are needed, renderMutex comes
 * first.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/assets/DataNode.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/Filter.h"
#include "engine/audio/Limiter.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace Audio {

constexpr int Chunk = 256;           // frames mixed at a time
constexpr int SubBlock = 32;         // frames between filter coefficient updates
constexpr float OpenCutOff = 20000;  // a low-pass at or above this is out of the way
// The share of the remaining way taken per frame: 0.005 * 48000 is 240 frames, so the share is
// about 0.0042, and after 240 frames some 63 percent of a change is done.
const float GainSmoothing = 1 - std::exp(-1.0f / (0.005f * SampleRate));              // per frame: 5 ms
const float FilterSmoothing = 1 - std::exp(-float(SubBlock) / (0.02f * SampleRate));  // per block: 20 ms
constexpr float DeclickStep = 1.0f / 240;  // 5 ms fades when a voice stops, pauses or jumps

// The rendering side of a voice, at the same index as its Slot. The data pointer does not own the
// samples: they stay alive because the slot keeps its ClipPtr until ended shows this voice's
// generation.
struct MixerVoice {
    bool active = false;
    std::uint32_t generation = 0;
    const std::int16_t* data = nullptr;
    float step = 1;  // what one step of `data` is worth
    std::size_t frames = 0;
    int channels = 1;
    double position = 0;  // frames into the clip
    float rate = 1;
    bool loop = false;
    bool paused = false;
    bool stopping = false;
    bool rendered = false;
    int group = 0;
    // The gain glides to target when the volume changes, while fade handles starts, stops and
    // pauses on its own; the two are multiplied, so a fade can run during a glide.
    float gain = 1, target = 1;
    float fade = 1;
};

// Each adjustable value comes with a target. Commands set only the target, and the rendering code
// moves the value towards it, which keeps parameter changes free of steps.
struct MixerGroup {
    int parent = -1;
    float gain = 1, gainTarget = 1;
    bool lowPass = false;
    float cutoff = 22000, cutoffTarget = 22000, resonance = 0.7071f, resonanceTarget = 0.7071f;
    float wet = 0, wetTarget = 0;  // how much of the low-pass is heard
    Filter lowPassFilter;
    bool peak = false;
    float centre = 1000, centreTarget = 1000, octaves = 1, octavesTarget = 1, peakDb = 0, peakDbTarget = 0;
    Filter peakFilter;
    std::vector<float> buffer;

    // Runs once per SubBlock. Coefficients are worked out again only while a value is still
    // moving, or when forced after the values were set directly.
    void UpdateFilters(bool force) {
        bool moved = force;
        if (lowPass) {
            if (cutoff != cutoffTarget || resonance != resonanceTarget) {
                cutoff = Approach(cutoff, cutoffTarget, true);
                resonance = Approach(resonance, resonanceTarget, false);
                moved = true;
            }
            if (moved) lowPassFilter.Set(Filter::Mode::LowPass, std::min(cutoff, OpenCutOff), resonance);
        }
        if (peak) {
            bool peakMoved = force;
            if (centre != centreTarget || octaves != octavesTarget || peakDb != peakDbTarget) {
                centre = Approach(centre, centreTarget, true);
                octaves = Approach(octaves, octavesTarget, false);
                peakDb = Approach(peakDb, peakDbTarget, false);
                peakMoved = true;
            }
            if (peakMoved)
                peakFilter.Set(Filter::Mode::Peak, centre, Filter::QFromOctaves(octaves, centre), peakDb);
        }
    }
    // Jumps to the targets with no glide and clears the filters' memory. The values must be in
    // place before UpdateFilters(true), which derives the coefficients from them.
    void Settle() {
        gain = gainTarget;
        cutoff = cutoffTarget, resonance = resonanceTarget, wet = wetTarget;
        centre = centreTarget, octaves = octavesTarget, peakDb = peakDbTarget;
        lowPassFilter.Reset();
        peakFilter.Reset();
        UpdateFilters(true);
    }
    /// One block's step towards a target; frequencies move evenly in pitch.
    static float Approach(float value, float target, bool logarithmic) {
        // FilterSmoothing is about 0.033, so a cutoff going from 1000 to 2000 Hz first moves to
        // about 1023 Hz, the same share of the octave that each later step takes of what remains.
        // The logarithm needs value and target above zero.
        float next = logarithmic
                         ? std::exp(std::log(value) + (std::log(target) - std::log(value)) * FilterSmoothing)
                         : value + (target - value) * FilterSmoothing;
        float close = logarithmic ? std::abs(next / target - 1) : std::abs(next - target);
        // Snapping to the target ends the approach; otherwise the values would go on differing by
        // a trifle and UpdateFilters would keep working out coefficients.
        return close < 1e-4f ? target : next;
    }
};

}  // namespace Audio

using namespace Audio;

// One order from the main thread to the rendering thread. The clip is a plain pointer, valid
// because the slot holds the clip for as long as the voice may be read.
struct Mixer::Command {
    enum class Type : std::uint8_t { Start, Set, Pause, Stop, Parameter };
    Type type = Type::Start;
    std::uint32_t slot = 0, generation = 0;
    const AudioClip* clip = nullptr;
    float volume = 1, pitch = 1;
    bool loop = false, paused = false;
    int group = 0;
    double seconds = 0;
    MixerProperty property = MixerProperty::Volume;
    float value = 0;
};

// The main thread's side of a voice. It stays busy after the voice has ended until Tidy notices,
// and its generation tells the present voice from earlier ones in the same slot.
struct Mixer::Slot {
    std::uint32_t generation = 0;
    bool busy = false;
    ClipPtr clip;  // kept here while the rendering thread reads it
};

Mixer::Mixer()
    : slots(MaxVoices),
      ended(new std::atomic<std::uint32_t>[MaxVoices]),
      positions(new std::atomic<double>[MaxVoices]),
      voices(MaxVoices),
      limiter(std::make_unique<Limiter>()) {
    for (int i = 0; i < MaxVoices; ++i) {
        ended[i].store(0);
        positions[i].store(0);
    }
    queue.reserve(256);
    applying.reserve(256);
    scratch.resize(static_cast<std::size_t>(SampleRate / 5) * 2);
    Configure(MixerLayout::Default());
}

// Both threads that call Render must be finished before the members go. The mixing thread is
// joined first, then the device is closed, which waits for its callback.
Mixer::~Mixer() {
    if (mixing.joinable()) {
        {
            std::lock_guard lock(mixingMutex);
            stopMixing = true;
        }
        mixingSignal.notify_all();
        mixing.join();
    }
    device.reset();
    if (runtime && Runtime::CurrentOrNull() == runtime) runtime->RemoveHook(hook);
}

Mixer& Mixer::Current() {
    Runtime& rt = Runtime::Current();
    Mixer& m = rt.Service<Mixer>();
    // The first use attaches the mixer to the runtime; later calls find runtime set and go
    // straight through.
    if (!m.runtime) m.Attach(rt);
    return m;
}

Mixer* Mixer::CurrentOrNull() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->FindService<Mixer>() : nullptr;
}

// The layout is loaded before the device opens, so the first samples pulled already go through its
// groups. When the file is faulty, Read throws before Configure has begun, and the default layout
// from the constructor stays in force.
void Mixer::Attach(Runtime& rt) {
    runtime = &rt;
    if (rt.GetAssets().Exists("audio", "mixer", ".yaml")) {
        try {
            LoadLayout("mixer");
        } catch (const ContentError& e) {
            Log::Error("the mixer: {}", e.what());
        }
    }
    // Hooked in with a device too, because Advance also frees the slots of voices that have ended.
    hook = rt.AddHook(Stage::LateAnimate, [this] { Advance(Time::UnscaledDelta()); }, 1000);
    if (!rt.Options().headless) {
        device = std::make_unique<AudioDevice>();
        if (!device->Open(*this)) device.reset();
    }
}

void Mixer::LoadLayout(std::string_view path) {
    std::string file = runtime ? runtime->GetAssets().FilePath("audio", path, ".yaml")
                               : Assets::Get().FilePath("audio", path, ".yaml");
    Configure(MixerLayout::Read(file));
}

// Replaces the whole group tree. Running voices end at once without a fade, since their group
// numbers belong to the old layout, and commands still in the queue are dropped for the same
// reason.
void Mixer::Configure(const MixerLayout& newLayout) {
    Settle();
    std::lock_guard render(renderMutex);
    {
        std::lock_guard lock(queueMutex);
        for (const Command& c : queue)  // voices that were never started have ended all the same
            if (c.type == Command::Type::Start) ended[c.slot].store(c.generation);
        queue.clear();
    }
    layout = newLayout;
    for (auto& v : voices)
        if (v.active) {
            v.active = false;
            ended[&v - voices.data()].store(v.generation);
        }
    groups.assign(layout.groups.size(), {});
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const MixerGroupLayout& l = layout.groups[i];
        MixerGroup& g = groups[i];
        g.parent = l.parent;
        g.gainTarget = DbToGain(l.volumeDb);
        g.lowPass = l.lowPass;
        g.cutoffTarget = l.cutoff, g.resonanceTarget = l.resonance;
        g.wetTarget = l.cutoff < OpenCutOff ? 1.0f : 0.0f;
        g.peak = l.peak;
        g.centreTarget = l.centre, g.octavesTarget = l.octaves, g.peakDbTarget = l.gainDb;
        g.buffer.assign(Chunk * 2, 0.0f);
        g.Settle();
    }
    groupOrder.clear();
    // Rendering goes from the last group to the first, so each group is complete before it is
    // added to its parent. This relies on a parent having a lower index than its children, with
    // group 0 as the root.
    for (int i = static_cast<int>(groups.size()) - 1; i >= 0; --i) groupOrder.push_back(i);
    parameterValues.clear();
    for (auto& p : layout.parameters) {
        const MixerGroupLayout& g = layout.groups[static_cast<std::size_t>(p.group)];
        float v = 0;
        switch (p.property) {
            case MixerProperty::Volume:
                v = g.volumeDb;
                break;
            case MixerProperty::CutOff:
                v = g.cutoff;
                break;
            case MixerProperty::Resonance:
                v = g.resonance;
                break;
            case MixerProperty::Centre:
                v = g.centre;
                break;
            case MixerProperty::Octaves:
                v = g.octaves;
                break;
            case MixerProperty::Gain:
                v = g.gainDb;
                break;
        }
        parameterValues.push_back(v);
    }
    quietFrames = 0;
}

bool Mixer::SetFloat(std::string_view name, float value) {
    auto it = std::find_if(layout.parameters.begin(), layout.parameters.end(),
                           [&](auto& p) { return p.name == name; });
    if (it == layout.parameters.end()) {
        Log::Warning("the mixer has no parameter \"{}\"", name);
        return false;
    }
    if (!std::isfinite(value)) {
        Log::Warning("the mixer parameter \"{}\" cannot be {}", name, value);
        return false;
    }
    value = ClampProperty(it->property, value);
    // Several names may stand for the same property of the same group; all of them are updated so
    // that GetFloat gives one answer whichever name is asked. It returns the clamped target at
    // once, while the sound still glides there.
    for (std::size_t i = 0; i < layout.parameters.size(); ++i)
        if (layout.parameters[i].group == it->group && layout.parameters[i].property == it->property)
            parameterValues[i] = value;
    Command c;
    c.type = Command::Type::Parameter;
    c.group = it->group;
    c.property = it->property;
    c.value = value;
    Push(c);
    return true;
}

bool Mixer::GetFloat(std::string_view name, float& value) const {
    for (std::size_t i = 0; i < layout.parameters.size(); ++i)
        if (layout.parameters[i].name == name) {
            value = parameterValues[i];
            return true;
        }
    return false;
}

void Mixer::Push(const Command& command) {
    Settle();  // a command given after a frame's end is for the next frame's sound
    std::lock_guard lock(queueMutex);
    queue.push_back(command);
}

void Mixer::Tidy() {
    Settle();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& s = slots[i];
        // The acquire pairs with the release store made when a voice ends: once the generation is
        // seen here, the rendering thread has finished reading the samples. The slot's share of
        // the clip is thus given up on the main thread and not in the middle of mixing.
        if (s.busy && ended[i].load(std::memory_order_acquire) == s.generation) {
            s.busy = false;
            s.clip.reset();
        }
    }
}

// Gives the slot only if the handle still names its present voice. A handle from an earlier voice
// fails on the generation, and one whose voice has ended fails on ended, even before Tidy has
// freed the slot.
const Mixer::Slot* Mixer::Live(VoiceHandle v) const {
    if (v.slot >= slots.size()) return nullptr;
    Settle();
    const Slot& s = slots[v.slot];
    if (!s.busy || s.generation != v.generation ||
        ended[v.slot].load(std::memory_order_acquire) == v.generation)
        return nullptr;
    return &s;
}

VoiceHandle Mixer::Play(ClipPtr clip, const VoiceStart& start) {
    if (!clip || clip->Frames() == 0) return {};
    Tidy();
    std::uint32_t found = ~0u;
    // The search starts behind the slot taken last and wraps round, so it usually finds a free one
    // at once.
    for (std::uint32_t k = 0; k < slots.size(); ++k) {
        std::uint32_t i = (nextSlot + k) % static_cast<std::uint32_t>(slots.size());
        if (!slots[i].busy) {
            found = i;
            break;
        }
    }
    if (found == ~0u) {
        if (!warnedFull)
            Log::Warning("every one of the mixer's {} voices is busy: \"{}\" does not play", MaxVoices,
                         clip->Name());
        warnedFull = true;
        return {};
    }
    nextSlot = (found + 1) % static_cast<std::uint32_t>(slots.size());
    // Zero is left out when the counter wraps, because ended starts at 0 and a voice of generation
    // 0 would count as ended before it began.
    if (++nextGeneration == 0) nextGeneration = 1;
    Slot& s = slots[found];
    s.busy = true;
    s.generation = nextGeneration;
    s.clip = clip;
    // Stored before the voice is first rendered, so VoiceSeconds is right at once: a start at 1.5
    // seconds is position 72000.
    positions[found].store(start.startSeconds * SampleRate);
    Command c;
    c.type = Command::Type::Start;
    c.slot = found;
    c.generation = s.generation;
    c.clip = clip.get();
    c.volume = start.volume;
    c.pitch = start.pitch;
    c.loop = start.loop;
    c.paused = start.paused;
    c.group = start.group;
    c.seconds = start.startSeconds;
    Push(c);
    return {found, s.generation};
}

void Mixer::SetVoice(VoiceHandle v, float volume, float pitch, bool loop) {
    if (!Live(v)) return;
    Command c;
    c.type = Command::Type::Set;
    c.slot = v.slot, c.generation = v.generation;
    c.volume = volume, c.pitch = pitch, c.loop = loop;
    Push(c);
}

void Mixer::PauseVoice(VoiceHandle v, bool paused) {
    if (!Live(v)) return;
    Command c;
    c.type = Command::Type::Pause;
    c.slot = v.slot, c.generation = v.generation;
    c.paused = paused;
    Push(c);
}

// The voice counts as alive until the rendering side has faded it out, or has dropped it because
// it was never mixed.
void Mixer::StopVoice(VoiceHandle v) {
    if (!Live(v)) return;
    Command c;
    c.type = Command::Type::Stop;
    c.slot = v.slot, c.generation = v.generation;
    Push(c);
}

bool Mixer::IsVoiceAlive(VoiceHandle v) const { return Live(v) != nullptr; }

double Mixer::VoiceSeconds(VoiceHandle v) const {
    return Live(v) ? positions[v.slot].load(std::memory_order_relaxed) / SampleRate : 0.0;
}

int Mixer::LiveVoices() const {
    int n = 0;
    for (std::uint32_t i = 0; i < slots.size(); ++i)
        if (Live({i, slots[i].generation})) ++n;
    return n;
}

// The rendering thread from here on.

void Mixer::Apply(const Command& c) {
    if (c.type == Command::Type::Parameter) {
        if (c.group < 0 || c.group >= static_cast<int>(groups.size())) return;
        MixerGroup& g = groups[static_cast<std::size_t>(c.group)];
        switch (c.property) {
            case MixerProperty::Volume:
                g.gainTarget = DbToGain(c.value);
                break;
            case MixerProperty::CutOff:
                g.cutoffTarget = c.value;
                g.wetTarget = c.value < OpenCutOff ? 1.0f : 0.0f;
                break;
            case MixerProperty::Resonance:
                g.resonanceTarget = c.value;
                break;
            case MixerProperty::Centre:
                g.centreTarget = c.value;
                break;
            case MixerProperty::Octaves:
                g.octavesTarget = c.value;
                break;
            case MixerProperty::Gain:
                g.peakDbTarget = c.value;
                break;
        }
        return;
    }
    MixerVoice& v = voices[c.slot];
    if (c.type == Command::Type::Start) {
        v = {};
        v.active = true;
        v.generation = c.generation;
        v.data = c.clip->Pcm().data();
        v.step = c.clip->Step();
        v.frames = c.clip->Frames();
        v.channels = c.clip->Channels();
        // A start beyond the clip lands on its end, where MixVoice wraps a loop to the beginning
        // and ends anything else.
        v.position = std::clamp(c.seconds * SampleRate, 0.0, static_cast<double>(v.frames));
        // The lower limit keeps the position moving and the division by rate in MixVoice finite,
        // even for a pitch of zero or below.
        v.rate = std::clamp(c.pitch, 0.01f, 16.0f);
        v.loop = c.loop;
        v.paused = c.paused;
        v.group = c.group >= 0 && c.group < static_cast<int>(groups.size()) ? c.group : 0;
        v.gain = v.target = std::max(0.0f, c.volume);
        // Starting anywhere but in silence (a jump into the clip, a loop that begins mid-sound) fades in.
        auto first = static_cast<std::size_t>(v.position) * static_cast<std::size_t>(v.channels);
        // The first sample counts as loud above a thousandth of full level, about -60 dB; below
        // that a start at full level makes no audible step.
        bool loud = first < c.clip->Pcm().size() && std::abs(v.data[first] * v.step) > 1e-3f;
        v.fade = v.position > 0 || v.paused || loud ? 0.0f : 1.0f;
        return;
    }
    // The voice may have ended, or its slot gone to another, between the order and this moment;
    // such an order is ignored.
    if (!v.active || v.generation != c.generation) return;
    switch (c.type) {
        case Command::Type::Set:
            v.target = std::max(0.0f, c.volume);
            v.rate = std::clamp(c.pitch, 0.01f, 16.0f);
            v.loop = c.loop;
            break;
        case Command::Type::Pause:
            v.paused = c.paused;
            break;
        case Command::Type::Stop:
            v.stopping = true;
            if (!v.rendered) {  // never heard: nothing to fade
                // A Start and a Stop that arrive in the same batch therefore make no sound at all.
                v.active = false;
                ended[c.slot].store(v.generation, std::memory_order_release);
            }
            break;
        default:
            break;
    }
}

void Mixer::Render(std::span<float> out) {
    std::lock_guard render(renderMutex);
    {
        std::lock_guard lock(queueMutex);
        // Swapping holds queueMutex only for a moment, so Push does not wait for the mixing. Both
        // vectors keep their capacity, which spares most allocations.
        std::swap(queue, applying);
    }
    for (const Command& c : applying) Apply(c);
    applying.clear();
    std::size_t frames = out.size() / 2;
    for (std::size_t done = 0; done < frames;) {
        int n = static_cast<int>(std::min<std::size_t>(Chunk, frames - done));
        RenderChunk(out.data() + done * 2, n);
        done += static_cast<std::size_t>(n);
    }
    if (out.size() % 2) out.back() = 0;
}

// Adds one voice to its group's buffer, in two ways: long runs with constant gain, and single
// frames where something changes or the clip's end is near. The loop switches between them as
// often as needed within a chunk.
void Mixer::MixVoice(MixerVoice& v, int frames) {
    float* buffer = groups[static_cast<std::size_t>(v.group)].buffer.data();
    auto slot = static_cast<std::size_t>(&v - voices.data());
    const double length = static_cast<double>(v.frames);
    auto end = [&] {  // the position first: once ended, the slot may start another voice
        positions[slot].store(std::min(v.position, length), std::memory_order_relaxed);
        v.active = false;
        ended[slot].store(v.generation, std::memory_order_release);
    };
    int i = 0;
    while (i < frames) {
        if (v.position >= length) {
            if (!v.loop) {
                end();
                break;
            }
            // A remainder and not a single subtraction, because one step can pass the whole clip:
            // at rate 16 in a loop of 10 frames, position 9 goes to 25 and comes back as 5.
            v.position = std::fmod(v.position, length);
        }
        bool steady = v.fade == 1 && !v.paused && !v.stopping && v.gain == v.target;
        // Frames that read only inside the clip, so need neither the wrap nor the end.
        double room = (length - 1 - v.position) / v.rate;
        // With 100 frames, position 10 and rate 2, room is 44.5 and run at most 44; the last read
        // is then at position 96 and takes frames 96 and 97. Every read of i0 + 1 stays inside the
        // clip.
        int run = steady && room >= 1 ? static_cast<int>(std::min<double>(frames - i, std::floor(room))) : 0;
        if (run > 0) {
            const float g = v.gain * v.step;
            const std::int16_t* d = v.data;
            double pos = v.position;
            if (g == 0) {  // silent (a source at volume 0): it only moves on
                // The position goes on as if the voice were heard, so it is at the right place
                // when the volume comes back.
                for (int k = 0; k < run; ++k) pos += v.rate;
            } else if (v.channels == 1) {
                for (int k = i; k < i + run; ++k) {
                    auto i0 = static_cast<std::size_t>(pos);
                    float frac = static_cast<float>(pos - static_cast<double>(i0));
                    float a = d[i0], b = d[i0 + 1];
                    // Linear interpolation between neighbouring frames: position 10.25 takes three
                    // quarters of frame 10 and one quarter of frame 11.
                    float s = (a + (b - a) * frac) * g;
                    buffer[2 * k] += s;
                    buffer[2 * k + 1] += s;
                    pos += v.rate;
                }
            } else {
                for (int k = i; k < i + run; ++k) {
                    auto i0 = static_cast<std::size_t>(pos);
                    float frac = static_cast<float>(pos - static_cast<double>(i0));
                    const std::int16_t* a = d + 2 * i0;
                    float l0 = a[0], r0 = a[1], l1 = a[2], r1 = a[3];
                    buffer[2 * k] += (l0 + (l1 - l0) * frac) * g;
                    buffer[2 * k + 1] += (r0 + (r1 - r0) * frac) * g;
                    pos += v.rate;
                }
            }
            v.position = pos;
            i += run;
            continue;
        }
        // One frame the careful way: fading, gliding to a new volume, or at the clip's end.
        float fadeTarget = v.paused || v.stopping ? 0.0f : 1.0f;
        if (v.fade < fadeTarget)
            v.fade = std::min(fadeTarget, v.fade + DeclickStep);
        else if (v.fade > fadeTarget)
            v.fade = std::max(fadeTarget, v.fade - DeclickStep);
        // A fade that has reached zero ends a stopping voice. A paused one stays active and keeps
        // its position, so it resumes where it fell silent.
        if (v.fade <= 0 && (v.stopping || v.paused)) {
            if (v.stopping) end();
            break;
        }
        auto i0 = static_cast<std::size_t>(v.position);
        float frac = static_cast<float>(v.position - static_cast<double>(i0));
        std::size_t i1 = i0 + 1;
        bool past = i1 >= v.frames;
        // In a loop the last frame blends into the first, which hides the seam; without one the
        // weight of 0 lets the last frame run out into silence.
        if (past) i1 = 0;
        float weight = past && !v.loop ? 0.0f : 1.0f;  // a clip that ends is silence after its end
        v.gain += (v.target - v.gain) * GainSmoothing;
        // The exact match lets the voice count as steady again and go back to the fast path.
        if (std::abs(v.gain - v.target) < 1e-6f) v.gain = v.target;
        float g = v.gain * v.fade * v.step;
        for (int c = 0; c < 2; ++c) {
            int ch = v.channels == 1 ? 0 : c;
            float a = v.data[v.channels * i0 + static_cast<std::size_t>(ch)];
            float b = v.data[v.channels * i1 + static_cast<std::size_t>(ch)] * weight;
            buffer[2 * i + c] += (a + (b - a) * frac) * g;
        }
        v.position += v.rate;
        ++i;
    }
    // From here on a Stop fades the voice out and no longer drops it on the spot.
    v.rendered = true;
    if (v.active) positions[slot].store(std::min(v.position, length), std::memory_order_relaxed);
}

// Applies low-pass, peak and gain in this order, in place, to a buffer that already holds the
// group's voices and child groups.
void Mixer::ProcessGroup(MixerGroup& g, int frames) {
    float* b = g.buffer.data();
    for (int start = 0; start < frames; start += SubBlock) {
        int end = std::min(frames, start + SubBlock);
        g.UpdateFilters(false);
        // A low-pass that is open, and a peak of 0 dB, are out of the way: skipped, and start afresh.
        bool lowPass = g.lowPass && (g.wet > 0 || g.wetTarget > 0);
        bool peak = g.peak && (g.peakDb != 0 || g.peakDbTarget != 0);
        if (g.lowPass && !lowPass) g.lowPassFilter.Reset();
        if (g.peak && !peak) g.peakFilter.Reset();
        for (int i = start; i < end; ++i) {
            float l = b[2 * i], r = b[2 * i + 1];
            if (lowPass) {
                g.wet += (g.wetTarget - g.wet) * GainSmoothing;
                if (std::abs(g.wet - g.wetTarget) < 1e-5f) g.wet = g.wetTarget;
                float fl = g.lowPassFilter.Process(l, 0), fr = g.lowPassFilter.Process(r, 1);
                // At wet 0 the dry signal passes and at 1 only the filtered one. Gliding between
                // them lets the low-pass come and go without a click, and it is skipped only once
                // wet has reached 0.
                l += (fl - l) * g.wet;
                r += (fr - r) * g.wet;
            }
            if (peak) {
                l = g.peakFilter.Process(l, 0);
                r = g.peakFilter.Process(r, 1);
            }
            if (g.gain != g.gainTarget) {
                g.gain += (g.gainTarget - g.gain) * GainSmoothing;
                if (std::abs(g.gain - g.gainTarget) < 1e-6f) g.gain = g.gainTarget;
            }
            b[2 * i] = l * g.gain;
            b[2 * i + 1] = r * g.gain;
        }
    }
}

// Mixes at most Chunk frames, the size of the group buffers; Render splits longer requests.
void Mixer::RenderChunk(float* out, int frames) {
    std::size_t samples = static_cast<std::size_t>(frames) * 2;
    for (auto& g : groups)
        std::fill(g.buffer.begin(), g.buffer.begin() + static_cast<std::ptrdiff_t>(samples), 0.0f);
    bool any = false;
    for (auto& v : voices)
        if (v.active) {
            any = true;
            MixVoice(v, frames);
        }
    quietFrames = any ? 0 : quietFrames + static_cast<std::size_t>(frames);
    // With full chunks this is first true at 188 * 256 = 48128 frames. 48128 - 256 is not above
    // 48000, so that chunk settles every group, and later chunks settle only groups whose targets
    // have moved since.
    if (quietFrames > static_cast<std::size_t>(SampleRate)) {
        // A second with nothing playing: every tail has died away; settle the parameters and rest.
        if (quietFrames - static_cast<std::size_t>(frames) <= static_cast<std::size_t>(SampleRate))
            for (auto& g : groups) g.Settle();
        else
            for (auto& g : groups)
                if (g.gain != g.gainTarget || g.cutoff != g.cutoffTarget || g.centre != g.centreTarget ||
                    g.octaves != g.octavesTarget || g.peakDb != g.peakDbTarget || g.wet != g.wetTarget ||
                    g.resonance != g.resonanceTarget)
                    g.Settle();
        std::fill(out, out + samples, 0.0f);
    } else {
        for (int gi : groupOrder) {
            MixerGroup& g = groups[static_cast<std::size_t>(gi)];
            ProcessGroup(g, frames);
            if (g.parent >= 0) {
                float* into = groups[static_cast<std::size_t>(g.parent)].buffer.data();
                for (std::size_t i = 0; i < samples; ++i) into[i] += g.buffer[i];
            }
        }
        const float* master = groups[0].buffer.data();
        for (int i = 0; i < frames; ++i) {
            float l = master[2 * i], r = master[2 * i + 1];
            limiter->Process(l, r);
            out[2 * i] = l;
            out[2 * i + 1] = r;
        }
    }
    if (recordTo) {
        std::size_t have = recorded.load(std::memory_order_relaxed);
        // The recording takes what leaves the limiter, silence included. Once it is full, take is
        // 0 and further sound is left out.
        std::size_t take = std::min(recordCapacity - have, static_cast<std::size_t>(frames));
        std::copy(out, out + take * 2, recordTo + have * 2);
        recorded.store(have + take, std::memory_order_release);
    }
}

// Main thread again.

void Mixer::Advance(float seconds) {
    // Needed with a device as well: the device renders by itself, but only the main thread frees
    // slots.
    Tidy();
    if (device) return;
    owedFrames += static_cast<double>(std::max(0.0f, seconds)) * SampleRate;
    auto frames = static_cast<std::size_t>(owedFrames);
    // The fraction of a frame is carried over, so no time is lost: steps of 1/256 second are 187.5
    // frames each and give 187 and 188 in turn.
    owedFrames -= static_cast<double>(frames);
    if (frames > 0) MixAhead(frames);
}

void Mixer::MixAhead(std::size_t frames) {
    // The earlier batch must be finished before scratch may grow, as the mixing thread writes into
    // it.
    Settle();
    if (scratch.size() < frames * 2) scratch.resize(frames * 2);
    {
        std::lock_guard lock(mixingMutex);
        owedToMixing = frames;
    }
    // The thread is started by the first batch and needs no signal then, since it checks
    // owedToMixing before it sleeps.
    if (!mixing.joinable())
        mixing = std::thread([this] { MixingThread(); });
    else
        mixingSignal.notify_all();
}

// Blocks until the mixing thread has rendered its batch. With a device nothing is ever owed and it
// returns at once.
void Mixer::Settle() const {
    std::unique_lock lock(mixingMutex);
    mixingSignal.wait(lock, [this] { return owedToMixing == 0; });
}

void Mixer::MixingThread() {
    std::unique_lock lock(mixingMutex);
    for (;;) {
        mixingSignal.wait(lock, [this] { return owedToMixing > 0 || stopMixing; });
        if (stopMixing) return;
        std::size_t frames = owedToMixing;
        // Rendering runs without mixingMutex, while owedToMixing stays above zero, so Settle goes
        // on waiting until the batch is really done.
        lock.unlock();
        Render(std::span<float>(scratch.data(), frames * 2));
        lock.lock();
        owedToMixing = 0;
        // Both directions share one condition variable: this wakes those waiting in Settle, and
        // MixAhead and the destructor use it to wake this thread.
        mixingSignal.notify_all();
    }
}

void Mixer::StartRecording(float seconds) {
    Settle();
    // Keeps Render from writing through recordTo while the buffer behind it is replaced.
    std::lock_guard render(renderMutex);
    auto frames = static_cast<std::size_t>(std::ceil(std::max(0.0f, seconds) * SampleRate));
    // Holds at least one frame, so that even a recording of 0 seconds is not empty, which
    // RecordingDone would take for none at all.
    recording.assign(std::max<std::size_t>(frames, 1) * 2, 0.0f);
    recordTo = recording.data();
    recordCapacity = recording.size() / 2;
    recorded.store(0);
}

bool Mixer::RecordingDone() const {
    Settle();
    return !recording.empty() && recorded.load() >= recording.size() / 2;
}

std::vector<float> Mixer::TakeRecording() {
    Settle();
    std::lock_guard render(renderMutex);
    recordTo = nullptr;
    recordCapacity = 0;
    std::vector<float> out = std::move(recording);
    // A recording taken early is cut to the frames that were really written.
    out.resize(recorded.load() * 2);
    recording.clear();
    recorded.store(0);
    return out;
}

}  // namespace Engine
