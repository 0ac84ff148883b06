#pragma once
// The sound device: the system's default output at 48 kHz stereo, pulling the mixer from its own
// thread. Without one the game plays on in silence; that is no fault.

#include <atomic>
#include <cstdint>
#include <string>

namespace Engine {

class Mixer;

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Starts pulling `mixer`; false, with one warning and nothing else on the terminal, when there is no
    /// sound device.
    bool Open(Mixer& mixer);
    void Close();
    bool IsOpen() const { return id != 0; }
    /// The system's name of the driver in use ("pulseaudio", "dummy" ...).
    const std::string& Driver() const { return driver; }
    /// Frames the device has taken so far.
    std::uint64_t FramesPulled() const { return pulled.load(); }

private:
    static void Pull(void* self, unsigned char* stream, int bytes);

    std::uint32_t id = 0;
    bool subsystem = false;
    Mixer* mixer = nullptr;
    std::string driver;
    std::atomic<std::uint64_t> pulled{0};
};

}  // namespace Engine
