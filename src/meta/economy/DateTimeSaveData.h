#pragma once
// A local date and time to the second, as the save document keeps it: the start of a chest's countdown
// and the start of a shop offer.

#include "engine/assets/Fields.h"
#include "engine/time/Time.h"

namespace Kiro::Meta {

struct DateTimeSaveData {
    int second = 0;
    int minute = 0;
    int hour = 0;
    int day = 1;
    int month = 1;  // 1 to 12
    int year = 1;

    /// The components of a local time; the fraction of a second is dropped.
    static DateTimeSaveData From(Engine::DateTime time);
    /// The local clock now, to the second.
    static DateTimeSaveData Now() { return From(Engine::Time::LocalNow()); }
    /// A date that exists (a save may hold any numbers).
    bool IsValid() const;
    Engine::DateTime ToDateTime() const;

    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(second));
        fields.Optional(FIELD(minute));
        fields.Optional(FIELD(hour));
        fields.Optional(FIELD(day));
        fields.Optional(FIELD(month));
        fields.Optional(FIELD(year));
    }
    friend bool operator==(const DateTimeSaveData&, const DateTimeSaveData&) = default;
};

}  // namespace Kiro::Meta
