/*
 * Converts between a clock value in seconds and separate calendar fields that can be saved. From
 * splits the seconds into whole days and a time of day, then turns the day count into a date by
 * integer arithmetic alone. IsValid is the check for loaded numbers, since ToDateTime passes them
 * on as they are.
 */
#include "meta/economy/DateTimeSaveData.h"

#include <cmath>

namespace Kiro::Meta {

namespace {

// Century years need a multiple of 400: 2000 is a leap year, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

}  // namespace

DateTimeSaveData DateTimeSaveData::From(Engine::DateTime time) {
    auto total = static_cast<long long>(std::floor(time.seconds));
    // Rounds down before 1970 too: -1 second gives day -1 and rest 86399, which is 23:59:59.
    long long days = total >= 0 ? total / 86400 : (total - 86399) / 86400;
    long long rest = total - days * 86400;
    // Civil date from days since 1970-01-01 (proleptic Gregorian).
    long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0: 1 January 1970 has doy 306, so mp is 10, d is 1 and m is 1.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the counted year, so they belong to the next calendar year.
    long long y = static_cast<long long>(yoe) + era * 400 + (m <= 2 ? 1 : 0);

    DateTimeSaveData out;
    out.second = static_cast<int>(rest % 60);
    out.minute = static_cast<int>((rest / 60) % 60);
    out.hour = static_cast<int>(rest / 3600);
    out.day = static_cast<int>(d);
    out.month = static_cast<int>(m);
    out.year = static_cast<int>(y);
    return out;
}

bool DateTimeSaveData::IsValid() const {
    // The month must pass first, because DaysInMonth uses it as a table index.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

Engine::DateTime DateTimeSaveData::ToDateTime() const {
    return Engine::DateTime::FromCivil(year, month, day, hour, minute, second);
}

}  // namespace Kiro::Meta
