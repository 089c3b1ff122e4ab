#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"

// How deep arrays and objects may nest in any JSON the game or a tool reads. Real files stay
// below ten levels; the limit only has to keep every recursive walk of a document (the parser's
// tree, its destructor, our own readers) far from the end of the stack.
inline constexpr int kJsonMaxDepth = 256;

// A flat pass over the text that counts brackets outside strings, run before any parser sees
// it: its own stack use does not depend on the input. Succeeds for any text whose nesting stays
// within `maxDepth`, JSON or not (the parser reports everything else); otherwise the error names
// the byte (counted from 1, as the parser's errors are) of the first bracket too many.
inline Result<void> CheckJsonDepth(std::string_view text, int maxDepth = kJsonMaxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > maxDepth) {
          return Error("nesting deeper than " + std::to_string(maxDepth) + " at byte " + std::to_string(i + 1));
        }
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return {};
}
