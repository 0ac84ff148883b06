#include "core/audio/AudioOptions.h"

#include "engine/Runtime.h"

namespace Kiro::Audio {

AudioOptions AudioOptionsSource::Current() {
    return Engine::Runtime::Current().Service<AudioOptionsSource>().Get();
}

}  // namespace Kiro::Audio
