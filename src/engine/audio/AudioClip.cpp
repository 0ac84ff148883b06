/*
 * Stores synthesised sound as 16-bit integers with one scale factor per clip, and resolves the
 * references that name a clip. ClipRef holds just a path; loading, releasing and lookup go to the
 * current ClipLibrary.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/DataNode.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Decibels.h"

namespace Engine {

AudioClip::AudioClip(std::string name_, int channels_, std::span<const float> samples)
    : name(std::move(name_)), channels(std::clamp(channels_, 1, 2)) {
    // Drops an incomplete last frame: 7 stereo samples become 6.
    samples = samples.first(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    // Steps of the clip's own peak, so that a quiet clip keeps all sixteen bits.
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::abs(v));
    peak = std::min(peak, 1.0f);
    // A silent clip has peak 0 and takes 1 instead, which avoids dividing by zero below. With peak
    // 0.5, a sample of -0.5 is stored as -32767.
    step = (peak > 0 ? peak : 1.0f) / 32767;
    pcm.resize(samples.size());
    // The clamp catches samples beyond 1: 1.5 would give about 49150, which does not fit 16 bits.
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i] / step, -32767.0f, 32767.0f)));
}

double AudioClip::Seconds() const { return static_cast<double>(Frames()) / Audio::SampleRate; }

std::vector<float> AudioClip::Samples() const {
    std::vector<float> out(pcm.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) out[i] = pcm[i] * step;
    return out;
}

float AudioClip::Peak() const {
    int peak = 0;
    for (std::int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return static_cast<float>(peak) * step;
}

bool ClipRef::IsValid() const {
    // GetOrNull is tested before Get, so without Assets the answer is simply false.
    return !path.empty() && Assets::GetOrNull() && Assets::Get().Exists("audio", path, ".yaml");
}

Request<ClipPtr> ClipRef::Load() const { return ClipLibrary::Current().Load(path); }

void ClipRef::Release() const { ClipLibrary::Current().Release(path); }

// The hold has to be taken before it can be dropped; the returned request still delivers the
// result.
Request<ClipPtr> ClipRef::LoadUnheld() const {
    auto request = Load();
    Release();
    return request;
}

ClipRef::LoadState ClipRef::State() const {
    return path.empty() ? LoadState::None : ClipLibrary::Current().State(path);
}

ClipPtr ClipRef::Loaded() const { return path.empty() ? nullptr : ClipLibrary::Current().Find(path); }

// Null and empty text both mean no clip; any other path must name an existing recipe.
void ClipRef::Load(const DataNode& node, std::string_view field, LoadContext&) {
    if (node.IsNull()) {
        path.clear();
        return;
    }
    path = node.AsString(field);
    if (!path.empty() && !IsValid()) node.Fail(field, fmt::format("no sound recipe \"{}\"", path));
}

// The path is replaced before the check, so it holds the new text even when the result is false.
bool ClipRef::FromText(std::string_view text) {
    path = std::string(text);
    return path.empty() || IsValid();
}

}  // namespace Engine
