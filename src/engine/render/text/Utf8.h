#pragma once
// UTF-8 text as code points. Content and game strings are UTF-8; a broken sequence reads as U+FFFD
// rather than stopping the text.

#include <cstddef>
#include <string_view>

namespace Engine::Utf8 {

constexpr char32_t Replacement = 0xFFFD;

/// The code point starting at `at`, which moves past it. `at` must lie inside `text`.
char32_t Next(std::string_view text, std::size_t& at);

}  // namespace Engine::Utf8
