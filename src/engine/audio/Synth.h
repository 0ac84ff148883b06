#pragma once
// The synthesiser: turns a recipe into samples. It has no state outside a call and draws its noise from
// the recipe's seed, so it may run on any thread and the same recipe always gives the same clip.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Recipe.h"

namespace Engine::Audio {

/// An effect is mono; music is stereo. Music and looping effects join their end to their start.
std::shared_ptr<AudioClip> Synthesize(const Recipe& recipe, std::string name);

}  // namespace Engine::Audio
