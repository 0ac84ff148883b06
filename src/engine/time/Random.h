#pragma once
// Chance. One shared generator serves the whole game; a RandomSource is a separate, seeded stream
// for whatever must not disturb it. Real ranges include their top, whole ranges exclude it.

#include <cstdint>

namespace Engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    /// Uniform in [0, 1], both ends included.
    float Value();
    /// Uniform in [min, max], both ends included.
    float Range(float min, float max);
    /// Uniform in [min, max); min when max <= min.
    int Range(int min, int max);

private:
    std::uint64_t state = 0;
    std::uint64_t increment = 0;
};

/// The shared generator.
namespace Random {
RandomSource& Shared();
inline void Seed(std::uint64_t seed) { Shared().Seed(seed); }
inline float Value() { return Shared().Value(); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
}  // namespace Random

}  // namespace Engine
