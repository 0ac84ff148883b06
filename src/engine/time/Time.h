#pragma once
// The game's clocks. Scaled time drives play; real time runs on while the game is slowed or stopped;
// the local date and time is the device clock, which tests and the scripted player set.

#include <cstdint>
#include <string_view>

namespace Engine {

/// A local calendar time, counted in seconds since the epoch of the device's clock.
struct DateTime {
    double seconds = 0;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
    /// Parses "2030-01-01T10:00:00"; returns false on anything else.
    static bool Parse(const char* text, DateTime& out);
    DateTime AddSeconds(double s) const { return {seconds + s}; }
    DateTime AddMinutes(double m) const { return {seconds + m * 60}; }
    double SecondsSince(DateTime earlier) const { return seconds - earlier.seconds; }
    /// ISO text, "2030-01-01T10:00:00".
    std::string_view ToText(char (&buffer)[32]) const;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

namespace Time {

constexpr float FixedStep = 0.02f;  // seconds of scaled time per physics step
constexpr float MaxFrame = 0.1f;    // a longer host frame counts as this much

/// Seconds of scaled time this frame (the fixed step inside fixed steps).
float Delta();
/// Seconds of real time this frame, whatever the scale.
float UnscaledDelta();
/// Scaled seconds since start, and real seconds since start.
double Now();
double RealNow();
float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);
std::uint64_t FrameCount();
bool InFixedStep();
/// How far the present lies between the last fixed step and the next (0..1), for drawing.
float FixedInterpolation();

/// The device's local date and time. It advances with real time.
DateTime LocalNow();
/// Moves the local clock (the scripted player's --now and clock commands).
void SetLocalNow(DateTime now);

}  // namespace Time

namespace Detail {
/// The frame loop's side of the clock.
class Clock {
public:
    /// Starts a frame of `realSeconds` (capped at MaxFrame); returns the number of fixed steps due.
    int BeginFrame(float realSeconds);
    void BeginFixedStep();
    void EndFixedStep();
    void Reset(DateTime localNow);
    /// Advances the local clock only (while the application is paused).
    void AdvanceLocalOnly(float realSeconds);
};
Clock& TheClock();
}  // namespace Detail

}  // namespace Engine
