/*
 * Divides a byte count by 1024 until it falls below 1024 or the units run out, then trims the
 * printed number.
 */
#include "core/assets/LongExtenstions.h"

#include <array>
#include <string_view>

#include "engine/device/Log.h"  // brings the formatter

namespace ZUB_Core::Extensions::LongExtenstions {

std::string GetByteSize(std::int64_t bytesize) {
    static constexpr std::array<std::string_view, 5> units{"B", "KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytesize);
    std::size_t unit = 0;
    // 1536 is divided once and gives "1.5 KB"; past TB the number just grows.
    while (value >= 1024 && unit + 1 < units.size()) {
        value /= 1024;
        ++unit;
    }
    // At most two decimals, without trailing zeros.
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    // "1.00" has become "1." by now.
    if (text.back() == '.') text.pop_back();
    return text + " " + std::string(units[unit]);
}

}  // namespace ZUB_Core::Extensions::LongExtenstions
