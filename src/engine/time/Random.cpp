#include "engine/time/Random.h"

namespace Engine {

// PCG-XSH-RR: small, fast, and the same on every machine.
void RandomSource::Seed(std::uint64_t seed) {
    state = 0;
    increment = (seed << 1u) | 1u;
    NextU32();
    state += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

std::uint32_t RandomSource::NextU32() {
    std::uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float RandomSource::Value() {
    // 24 bits over [0, 2^24] so that both 0 and 1 can come out.
    std::uint32_t v = NextU32() % ((1u << 24) + 1);
    return static_cast<float>(v) / static_cast<float>(1u << 24);
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps the draw unbiased.
    std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    std::uint32_t v;
    do v = NextU32();
    while (v >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + v % span);
}

namespace Random {
RandomSource& Shared() {
    static RandomSource source(1);
    return source;
}
}  // namespace Random

}  // namespace Engine
