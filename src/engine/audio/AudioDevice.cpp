#include "engine/audio/AudioDevice.h"

#include <span>

#include <SDL.h>
#include <alsa/asoundlib.h>

#include "engine/audio/Decibels.h"
#include "engine/audio/Mixer.h"
#include "engine/device/Log.h"

namespace Engine {

namespace {
// The sound library prints every step of a failed open to the terminal (eight lines without a sound
// card); SDL's error, logged once below, says what matters.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(Mixer& m) {
    Close();
    snd_lib_error_set_handler(&QuietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("no sound ({}): the game plays on in silence", SDL_GetError());
        return false;
    }
    subsystem = true;
    mixer = &m;
    SDL_AudioSpec want{};
    want.freq = Audio::SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 11 ms
    want.callback = &AudioDevice::Pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if the device wants otherwise
    if (id == 0) {
        Log::Warning("no sound device ({}): the game plays on in silence", SDL_GetError());
        Close();
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver = name ? name : "";
    Log::Info("sound through {} at {} Hz", driver, have.freq);
    SDL_PauseAudioDevice(id, 0);
    return true;
}

void AudioDevice::Close() {
    if (id != 0) {
        SDL_CloseAudioDevice(id);  // waits for the callback to return
        id = 0;
    }
    if (subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem = false;
    }
    mixer = nullptr;
}

void AudioDevice::Pull(void* self, unsigned char* stream, int bytes) {
    auto* d = static_cast<AudioDevice*>(self);
    std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    d->mixer->Render(out);
    d->pulled.fetch_add(out.size() / 2, std::memory_order_relaxed);
}

}  // namespace Engine
