#pragma once
// What the sound services read from the global game data: the player's music and effect switches and the
// muffle under water. Without a game service (a test scene) both are on and the underwater values are the
// game data's defaults; a test may set `read` to its own.

#include <functional>

namespace Kiro::Audio {

struct AudioOptions {
    bool isMusicOn = true;
    bool isSfxOn = true;
    float underWaterFreqCenter = 8000;  // hertz: the music's centre and cut-off frequency under water
    float underWaterOctaveRange = 1;    // octaves
    float underWaterFrequencyGain = 1;  // times the band's level: 1 leaves it as it is
};

/// One per runtime: Engine::Runtime::Current().Service<AudioOptionsSource>().
struct AudioOptionsSource {
    std::function<AudioOptions()> read;
    static AudioOptions Current();
};

}  // namespace Kiro::Audio
