#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How much of a piece of outside data (a file, a server body, a parser's echo of either) one log
// line or error quotes: enough to recognise it, never the whole of a huge input.
inline constexpr std::size_t kExcerptBytes = 200;

// `text` when it fits in `maxBytes`, else its first `maxBytes` bytes (never a split UTF-8
// sequence) followed by "... (N bytes)" with the full size.
std::string Excerpt(std::string_view text, std::size_t maxBytes = kExcerptBytes);
