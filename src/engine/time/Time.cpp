/*
 * Holds one shared clock state, which the Time functions read and the frame loop moves through
 * Clock. BeginFrame advances scaled, real and local time and returns how many fixed steps are due.
 * The caller runs BeginFixedStep and EndFixedStep around each of them, because only BeginFixedStep
 * moves fixedTime forward; a step left out is counted again next frame. DateTime converts between
 * calendar fields and seconds by counting days from 1970-01-01.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace Engine {
namespace {

// delta is what Time::Delta reports and changes during a fixed step; frameDelta keeps the frame's
// own value so that it can be put back. scale holds for the current frame, pendingScale for the
// next.
struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double realNow = 0;
    float scale = 1;
    float pendingScale = 1;
    std::uint64_t frame = 0;
    bool inFixed = false;
    double fixedTime = 0;  // scaled time of the last fixed step
    float frameDelta = 0;
    DateTime local;
};

TimeState& T() {
    static TimeState t = [] {
        TimeState s;
        auto now = std::chrono::system_clock::now().time_since_epoch();
        // Local time: the machine's offset is applied once, at start.
        std::time_t raw = std::time(nullptr);
        std::tm lt{};
        localtime_r(&raw, &lt);
        // tm_gmtoff counts seconds east of UTC, so a zone one hour ahead adds 3600.
        s.local.seconds = std::chrono::duration<double>(now).count() + static_cast<double>(lt.tm_gmtoff);
        return s;
    }();
    return t;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last. 2030-01-01 becomes year 2029,
    // era 5, day 306 of the year and 10898 of the era: 730485 + 10898 - 719468 = 21915 days.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, double second) {
    double days =
        static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)));
    return {days * 86400.0 + hour * 3600.0 + minute * 60.0 + second};
}

bool DateTime::Parse(const char* text, DateTime& out) {
    int y, mo, d, h, mi, s;
    char tail;
    // The seventh conversion is there to catch trailing text: a result of 6 means nothing followed
    // the seconds.
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || h < 0 || mi < 0 || s < 0)
        return false;
    out = FromCivil(y, mo, d, h, mi, s);
    return true;
}

std::string_view DateTime::ToText(char (&buffer)[32]) const {
    long total = static_cast<long>(std::floor(seconds));
    // Rounds down before 1970 as well: a total of -1 gives day -1 and rest 86399, which is
    // 23:59:59 of the day before.
    long days = total >= 0 ? total / 86400 : (total - 86399) / 86400;
    long rest = total - days * 86400;
    // Civil from days.
    long z = days + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March as 0, so 10 and 11 are January and February, which belong to the
    // next calendar year.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
    int n = std::snprintf(buffer, sizeof buffer, "%04ld-%02u-%02uT%02ld:%02ld:%02ld", y, m, d, rest / 3600,
                          (rest / 60) % 60, rest % 60);
    return {buffer, static_cast<std::size_t>(std::max(n, 0))};
}

namespace Time {
float Delta() { return T().delta; }
float UnscaledDelta() { return T().unscaledDelta; }
double Now() { return T().now; }
double RealNow() { return T().realNow; }
float Scale() { return T().scale; }
void SetScale(float scale) { T().pendingScale = std::max(0.0f, scale); }
std::uint64_t FrameCount() { return T().frame; }
bool InFixedStep() { return T().inFixed; }
float FixedInterpolation() {
    auto& t = T();
    // While time stands still the last fixed step is shown as it is. Otherwise now at 0.05 with
    // the last step at 0.04 gives 0.5.
    if (t.scale <= 0) return 1;
    return std::clamp(static_cast<float>((t.now - t.fixedTime) / FixedStep), 0.0f, 1.0f);
}
DateTime LocalNow() { return T().local; }
void SetLocalNow(DateTime now) { T().local = now; }
}  // namespace Time

namespace Detail {

int Clock::BeginFrame(float realSeconds) {
    auto& t = T();
    t.frame++;
    t.scale = t.pendingScale;
    float real = std::clamp(realSeconds, 0.0f, Time::MaxFrame);
    t.unscaledDelta = real;
    t.realNow += real;
    t.local.seconds += real;
    t.frameDelta = real * t.scale;
    t.delta = t.frameDelta;
    double before = t.now;
    t.now += t.frameDelta;
    // Fixed steps due: those whose time has come in (before, now].
    if (t.scale <= 0) return 0;
    int steps = 0;
    double next = t.fixedTime + Time::FixedStep;
    // The small margin keeps a step that falls exactly on now from being lost to rounding. With
    // fixedTime 0 and now 0.05, the steps at 0.02 and 0.04 are due, so 2.
    while (next <= t.now + 1e-9) {
        ++steps;
        next += Time::FixedStep;
    }
    (void)before;
    return steps;
}

void Clock::BeginFixedStep() {
    auto& t = T();
    t.inFixed = true;
    t.fixedTime += Time::FixedStep;
    t.delta = Time::FixedStep;
}

void Clock::EndFixedStep() {
    auto& t = T();
    t.inFixed = false;
    t.delta = t.frameDelta;
}

void Clock::Reset(DateTime localNow) {
    auto& t = T();
    t = TimeState{};
    t.local = localNow;
}

// Not capped by MaxFrame, unlike BeginFrame, so a long pause moves the local clock by its full
// length.
void Clock::AdvanceLocalOnly(float realSeconds) { T().local.seconds += std::max(0.0f, realSeconds); }

Clock& TheClock() {
    static Clock c;
    return c;
}
}  // namespace Detail

}  // namespace Engine
