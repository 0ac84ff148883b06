// The sound device: it pulls the mixer from its own thread, and its absence is silence, not a fault.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/device/Log.h"

using namespace Engine;

namespace {

/// Sets an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    // Remembers whether the variable was set and what it held, then overwrites it.
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied into a string because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) had = true, previous = old;
        setenv(name, value, 1);
    }
    // A variable that was unset is removed again rather than left empty, since the two mean
    // different things to whoever reads it.
    ~ScopedEnv() {
        if (had)
            setenv(name, previous.c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Only the pointer is kept, so the text must outlive this object; the tests pass literals.
    const char* name;
    bool had = false;
    std::string previous;
};

TEST(AudioDeviceTest, PullsTheMixerFromItsThread) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // Declared before the device and therefore destroyed after it, so the mixer outlives the
    // device that pulls from it.
    Mixer mixer;
    VoiceHandle voice = mixer.Play(AudioTest::Sine(440, 1, 0.5f), {.loop = true});
    AudioDevice device;
    ASSERT_TRUE(device.Open(mixer));
    EXPECT_EQ(device.Driver(), "dummy");
    // Waits at most 200 times 5 ms, one second, for the thread to pull 4800 frames; a device that
    // never pulls fails the check instead of hanging the test.
    for (int i = 0; i < 200 && device.FramesPulled() < 4800; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(device.FramesPulled(), 4800u);
    device.Close();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_GT(mixer.VoiceSeconds(voice), 0.05) << "the voice moved on as the device played it";
}

TEST(AudioDeviceTest, NoDeviceIsSilenceAndNoError) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // The count from before is kept, so errors logged earlier do not matter.
    int errors = Log::ErrorCount();
    std::string said;
    int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        // Keeps the text of the last warning, in a local that the lambda holds by reference; the
        // listener is removed before that local goes out of scope.
        if (level == LogLevel::Warning) said = text;
    });
    Mixer mixer;
    AudioDevice device;
    EXPECT_FALSE(device.Open(mixer));
    Log::RemoveListener(listener);
    EXPECT_EQ(Log::ErrorCount(), errors);
    EXPECT_NE(said.find("silence"), std::string::npos) << said;
}

}  // namespace
