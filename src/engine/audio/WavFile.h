#pragma once
// Sound written out as a 16-bit PCM WAV file at the engine's rate.

#include <span>
#include <string>

namespace Engine::Audio {

/// `samples` interleaved when stereo; values beyond -1..1 are clipped. False when the file cannot be written.
bool WriteWavFile(const std::string& path, std::span<const float> samples, int channels);

}  // namespace Engine::Audio
