#pragma once

#include <cstdint>
#include <string>

namespace ZUB_Core::Extensions::LongExtenstions {

/// A byte count as a short text with its unit: "1023 B", "1.5 KB", "1 MB".
std::string GetByteSize(std::int64_t bytesize);

}  // namespace ZUB_Core::Extensions::LongExtenstions
