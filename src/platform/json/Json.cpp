#include "platform/json/Json.h"

#include "base/JsonDepth.h"
#include "platform/log/Excerpt.h"

namespace {

template <class Document>
Result<Document> Parse(std::string_view text) {
  // Before the parser: it, the tree's destructor and every reader of the tree recurse per level.
  SLOTS_TRY_VOID(CheckJsonDepth(text));
  try {
    return Document::parse(text.begin(), text.end());
  } catch (const typename Document::parse_error& e) {
    // what() reads "[json.exception.parse_error.101] parse error at line 1, column 5: ..."; the
    // byte offset is the part that is useful with a raw server body. The rest echoes the token
    // last read, which can be most of a damaged input.
    std::string_view detail = e.what();
    if (const auto colon = detail.find(": "); colon != std::string_view::npos) detail.remove_prefix(colon + 2);
    return Error("parse error at byte " + std::to_string(e.byte) + ": " + Excerpt(detail));
  } catch (const typename Document::exception& e) {
    return Error(Excerpt(e.what()));
  }
}

}  // namespace

Result<Json> ParseJson(std::string_view text) { return Parse<Json>(text); }

Result<SortedJson> ParseSortedJson(std::string_view text) { return Parse<SortedJson>(text); }

std::string DumpJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}
