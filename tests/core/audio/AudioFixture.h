#pragma once
// A runtime over the game's assets with the event hub filed, the game's mix, and the player's sound
// switches in the test's hands.

#include "core/audio/AudioOptions.h"
#include "core/events/EventController.h"
#include "core/services/ServiceLocator.h"
#include "engine/Fixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"

namespace Kiro::Test {

class AudioFixture : public EngineTest::EngineFixture {
protected:
    AudioFixture() : EngineFixture(KIRO_ASSET_DIR) {
        ZUB::Common::ServiceLocator::ServiceLocator::Initialize();
        hub = &Engine::Object::Create("Hub")->AddComponent<Events::EventController>();
        ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<Events::IEvent>(hub);
        runtime.Service<Audio::AudioOptionsSource>().read = [this] { return options; };
    }
    ~AudioFixture() override { ZUB::Common::ServiceLocator::ServiceLocator::Initialize(); }

    /// An inactive object with `sources` audio sources; the caller adds its component and activates it.
    Engine::Ref<Engine::Object> Speaker(const char* name, int sources) {
        auto o = Engine::Object::Create(name);
        o->SetActive(false);
        for (int i = 0; i < sources; ++i) o->AddComponent<Engine::AudioSource>();
        return o;
    }
    float Param(const char* name) const {
        float v = 12345;
        Engine::Mixer::Current().GetFloat(name, v);
        return v;
    }

    Events::EventController* hub = nullptr;
    Audio::AudioOptions options;
};

}  // namespace Kiro::Test
