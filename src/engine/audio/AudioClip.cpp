#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/DataNode.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Decibels.h"

namespace Engine {

AudioClip::AudioClip(std::string name_, int channels_, std::vector<float> samples_)
    : name(std::move(name_)), channels(std::clamp(channels_, 1, 2)), samples(std::move(samples_)) {
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
}

double AudioClip::Seconds() const { return static_cast<double>(Frames()) / Audio::SampleRate; }

float AudioClip::Peak() const {
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::abs(v));
    return peak;
}

bool ClipRef::IsValid() const {
    return !path.empty() && Assets::GetOrNull() && Assets::Get().Exists("audio", path, ".yaml");
}

Request<ClipPtr> ClipRef::Load() const { return ClipLibrary::Current().Load(path); }

void ClipRef::Release() const { ClipLibrary::Current().Release(path); }

ClipRef::LoadState ClipRef::State() const {
    return path.empty() ? LoadState::None : ClipLibrary::Current().State(path);
}

ClipPtr ClipRef::Loaded() const { return path.empty() ? nullptr : ClipLibrary::Current().Find(path); }

void ClipRef::Load(const DataNode& node, std::string_view field, LoadContext&) {
    if (node.IsNull()) {
        path.clear();
        return;
    }
    path = node.AsString(field);
    if (!path.empty() && !IsValid()) node.Fail(field, fmt::format("no sound recipe \"{}\"", path));
}

bool ClipRef::FromText(std::string_view text) {
    path = std::string(text);
    return path.empty() || IsValid();
}

}  // namespace Engine
