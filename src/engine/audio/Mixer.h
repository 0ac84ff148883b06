#pragma once
// The engine's mixer. Voices (clips playing) feed groups; groups feed their parents through their own
// volume, low-pass and peak filters, up to the top group, whose limiter keeps the mix under -1 dBFS.
// Everything is stereo at 48 kHz, and every change of a volume or a filter is smoothed, so none clicks.
//
// The game sets the mixer's exposed parameters by name, in dB for volumes (-80 is silence):
//
//     Mixer::Current().SetFloat("MusicVolume", -80);
//
// Threads: voices and parameters are changed on the main thread; the changes go through a briefly
// locked queue and take effect at the start of the next Render, which the sound device's thread calls.
// With no device (tests, the scripted player, a machine without sound) the runtime hands each frame's
// share of sound at the end of the frame to the mixer's own thread, as a device would take it, and the
// main thread's next look at the voices waits for that share to be mixed: what plays, and what the game
// sees of it, is the same on every run and can be recorded, and the frame's thread does not mix.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLayout.h"

namespace Engine {

class Runtime;
class AudioDevice;

namespace Audio {
struct MixerVoice;
struct MixerGroup;
class Limiter;
}  // namespace Audio

/// A voice as the main thread knows it: empty, or a slot and the generation that started there.
struct VoiceHandle {
    std::uint32_t slot = ~0u;
    std::uint32_t generation = 0;
    explicit operator bool() const { return slot != ~0u; }
    friend bool operator==(const VoiceHandle&, const VoiceHandle&) = default;
};

struct VoiceStart {
    float volume = 1;  // linear gain
    float pitch = 1;   // playback rate: 2 is an octave up, over in half the time
    bool loop = false;
    bool paused = false;
    int group = 0;  // index of the output group (0 is the top)
    double startSeconds = 0;
};

class Mixer {
public:
    static constexpr int MaxVoices = 96;

    /// A mixer with the default layout (MixerLayout::Default), on its own: for tests, or before Current.
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// The runtime's mixer. Made on first use: reads assets/audio/mixer.yaml (or takes the default
    /// layout), opens the sound device when the runtime has a window, and renders with the frames when not.
    static Mixer& Current();
    /// The runtime's mixer if it has been made.
    static Mixer* CurrentOrNull();

    // Layout.
    /// Replaces the groups and parameters; voices stop, parameters take the layout's values.
    void Configure(const MixerLayout& layout);
    /// Reads a layout below assets/audio ("engine-test/mixer"); throws ContentError on a fault.
    void LoadLayout(std::string_view path);
    const MixerLayout& Layout() const { return layout; }
    /// The index of a group, or -1.
    int GroupIndex(std::string_view name) const { return layout.Find(name); }

    // Exposed parameters. Setting one that the layout does not expose logs a warning and returns false.
    bool SetFloat(std::string_view name, float value);
    /// The value last set (or the layout's), as the game reads it back.
    bool GetFloat(std::string_view name, float& value) const;

    // Voices, from the main thread.
    /// Starts a clip; an empty handle when it cannot (no clip, or every voice busy).
    VoiceHandle Play(ClipPtr clip, const VoiceStart& start);
    void SetVoice(VoiceHandle voice, float volume, float pitch, bool loop);
    void PauseVoice(VoiceHandle voice, bool paused);
    /// Fades out over a few milliseconds, then ends.
    void StopVoice(VoiceHandle voice);
    /// Started and not yet ended (a paused voice is alive).
    bool IsVoiceAlive(VoiceHandle voice) const;
    /// How far into its clip the voice is, in seconds of the clip.
    double VoiceSeconds(VoiceHandle voice) const;
    int LiveVoices() const;

    // Sound.
    /// Mixes the next frames into `interleavedStereo` (left, right, left ...). Called by one thread at a
    /// time.
    void Render(std::span<float> interleavedStereo);
    /// Renders `seconds` of sound when no device pulls it, and tidies up after ended voices.
    void Advance(float seconds);

    // Recording (the scripted player's `record FILE.wav SECONDS`).
    /// Keeps what the mixer plays from now on until `seconds` of it are held.
    void StartRecording(float seconds);
    bool RecordingDone() const;
    /// Ends a recording and hands over what it holds (interleaved stereo).
    std::vector<float> TakeRecording();

private:
    struct Command;
    struct Slot;
    void Attach(Runtime& runtime);
    void Push(const Command& command);
    void Apply(const Command& command);
    void RenderChunk(float* out, int frames);
    void MixVoice(Audio::MixerVoice& v, int frames);
    void ProcessGroup(Audio::MixerGroup& g, int frames);
    void Tidy();
    const Slot* Live(VoiceHandle voice) const;
    /// Without a device: hands `frames` of sound to the mixing thread (started on first use).
    void MixAhead(std::size_t frames);
    /// Waits until the share handed to the mixing thread has been mixed.
    void Settle() const;
    void MixingThread();

    MixerLayout layout;
    std::vector<float> parameterValues;  // main thread: what GetFloat answers

    // Main thread.
    std::vector<Slot> slots;
    std::uint32_t nextGeneration = 1;
    std::uint32_t nextSlot = 0;
    bool warnedFull = false;
    Runtime* runtime = nullptr;
    int hook = 0;
    double owedFrames = 0;
    std::vector<float> scratch;
    std::vector<float> recording;

    // Between the threads.
    std::mutex queueMutex;
    std::vector<Command> queue;
    std::mutex renderMutex;                               // held by Render, and by Configure
    std::unique_ptr<std::atomic<std::uint32_t>[]> ended;  // per slot: the last generation that has ended
    std::unique_ptr<std::atomic<double>[]> positions;     // per slot: frames into the clip
    std::atomic<std::size_t> recorded{0};

    // The rendering thread.
    std::vector<Command> applying;
    std::vector<Audio::MixerVoice> voices;
    std::vector<Audio::MixerGroup> groups;
    std::vector<int> groupOrder;  // children before their parents
    std::unique_ptr<Audio::Limiter> limiter;
    float* recordTo = nullptr;
    std::size_t recordCapacity = 0;
    std::size_t quietFrames = 0;

    // Without a device: the thread that mixes each frame's share, and the share it has still to mix.
    std::thread mixing;
    mutable std::mutex mixingMutex;
    mutable std::condition_variable mixingSignal;
    std::size_t owedToMixing = 0;  // frames handed over and not yet mixed
    bool stopMixing = false;

    std::unique_ptr<AudioDevice> device;  // last: closed first
};

}  // namespace Engine
