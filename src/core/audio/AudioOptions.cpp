/*
 * Builds a fresh copy of the sound options on each call, so a caller that keeps one does not see
 * later changes.
 */
#include "core/audio/AudioOptions.h"

#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/Runtime.h"

namespace Kiro::Audio {

AudioOptions AudioOptionsSource::Current() {
    auto& source = Engine::Runtime::Current().Service<AudioOptionsSource>();
    // A reader that has been set wins outright, and the game service is then not asked.
    if (source.read) return source.read();
    // The game's own switches and underwater values live in the global game data.
    auto game = ZUB::Common::ServiceLocator::ServiceLocator::Find<Game::IGame>();
    auto data = game ? game->Data() : Engine::Ref<Game::GameData>();
    // No service and a service without data end alike, in the struct's defaults.
    if (!data) return {};
    AudioOptions o;
    o.isMusicOn = data->isMusicOn;
    o.isSfxOn = data->isSfxOn;
    o.underWaterFreqCenter = data->underWaterFreqCenter;
    o.underWaterOctaveRange = data->underWaterOctaveRange;
    o.underWaterFrequencyGain = data->underWaterFrequencyGain;
    return o;
}

}  // namespace Kiro::Audio
