#pragma once
// A file of one JSON line per record in the data folder, kept below a size: past its limit it keeps its
// newer half, from the first whole line in it.

#include <cstddef>
#include <string>
#include <string_view>

namespace Backends::Local {

/// Appends `line` and its newline to the data folder's file. False, with `error` set, when the file
/// could not be written; the lines before are kept then.
bool AppendBoundedLine(std::string_view fileName, std::string_view line, std::size_t maxBytes,
                       std::string& error);

}  // namespace Backends::Local
