#pragma once
// The services the online layer reads (game data, XP, currencies) over the meta fixture, a data folder
// of its own, and an analytics sink that records what it is sent.

#include <memory>
#include <string>
#include <vector>

#include "backends/IAnalyticsBackend.h"
#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/game/GameData.h"
#include "meta/MetaFixture.h"
#include "meta/progression/PlayerXPData.h"

namespace Kiro::OnlineTest {

class OnlineGame : public MetaTest::TestGame {
public:
    Engine::Ref<Game::GameData> data;
    Engine::Ref<Game::GameData> Data() override { return data; }
};

struct RecordedEvent {
    std::string name;
    std::vector<Backends::AnalyticsField> params;
    /// "name=kind:value,..." from the parameter `from` on; kinds t, w, r.
    std::string Shape(std::size_t from = 3) const;
};

class RecordingAnalytics : public Backends::IAnalyticsBackend {
public:
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name, const std::vector<Backends::AnalyticsField>& params) override {
        events.push_back({std::string(name), params});
    }
    bool collecting = true;
    std::vector<RecordedEvent> events;
};

/// A data folder below /tmp for one test, removed with it.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    std::string Path(const std::string& name) const { return folder + "/" + name; }

private:
    std::string folder, previous;
};

using Timeline = std::vector<std::string>;

/// Sound that writes its muting into the timeline; its option switch decides whether unmuting restores.
class TimelineSfx : public Engine::Component, public Audio::ISfx {
public:
    Engine::Ref<Audio::SfxData> Data() override { return {}; }
    void Play(const Audio::AudioData*, bool, bool) override {}
    void Stop(bool) override {}
    void Mute() override { timeline->push_back("mute sfx"), muted = true; }
    void Unmute() override {
        timeline->push_back("unmute sfx");
        if (on) muted = false;
    }
    void UpdateVolume() override {}
    Timeline* timeline = nullptr;
    bool on = true, muted = false;
};

class TimelineMusic : public Engine::Component, public Audio::IMusic {
public:
    void Play(const Audio::MusicData*, bool, bool, bool) override {}
    void Stop(const Audio::MusicData*, bool) override {}
    const Audio::MusicData* GetCurrentMusicData() override { return nullptr; }
    void SetVolume(float, float) override {}
    void ResetVolume(float) override {}
    void Mute() override { timeline->push_back("mute music"), muted = true; }
    void Unmute() override {
        timeline->push_back("unmute music");
        if (on) muted = false;
    }
    void EnableUnderwaterEffect() override {}
    void DisableUnderwaterEffect() override {}
    void UpdateVolume() override {}
    Timeline* timeline = nullptr;
    bool on = true, muted = false;
};

class OnlineFixture : public MetaTest::MetaFixture {
protected:
    OnlineFixture() : OnlineFixture(KIRO_TEST_DIR "/engine/assets") {}
    explicit OnlineFixture(std::string assetRoot);

    /// A component of the services object, created now.
    template <class T>
    T& AddService() {
        return services->AddComponent<T>();
    }

    TemporaryDataFolder dataFolder;
    Game::GameData gameData;
    Meta::PlayerXPData xp;
    Meta::CurrencyData& coins;
    Meta::CurrencyData& gems;
    Meta::CurrencyData& xpCurrency;
    OnlineGame* onlineGame = nullptr;
    Engine::Ref<Engine::Object> services;
};

}  // namespace Kiro::OnlineTest
