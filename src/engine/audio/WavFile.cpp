/*
 * Builds a whole WAV image in memory, a 44-byte header followed by the samples as 16-bit integers,
 * then writes it to disk in one call.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/Decibels.h"

namespace Engine::Audio {
namespace {
// Least significant byte first, whatever the host's byte order: v = 0x1234 with 2 bytes appends
// 0x34, then 0x12.
void Put(std::vector<char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

bool WriteWavFile(const std::string& path, std::span<const float> samples, int channels) {
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: 100 samples give 200 data bytes, so 236 here and a file of
    // 244.
    Put(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(out, 16, 4);
    Put(out, 1, 2);  // integer PCM
    Put(out, static_cast<std::uint32_t>(channels), 2);
    Put(out, SampleRate, 4);
    Put(out, static_cast<std::uint32_t>(SampleRate * channels * 2), 4);
    Put(out, static_cast<std::uint32_t>(channels * 2), 2);
    Put(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // NaN and infinities become silence, because lround has no defined result for them.
        float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        auto v = static_cast<std::int16_t>(std::lround(c * 32767));
        Put(out, static_cast<std::uint16_t>(v), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Flushing here lets a late write error reach the result.
    return static_cast<bool>(file.flush());
}

}  // namespace Engine::Audio
