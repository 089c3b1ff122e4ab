#include "platform/json/Json.h"

Result<Json> ParseJson(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // what() reads "[json.exception.parse_error.101] parse error at line 1, column 5: ..."; the
    // byte offset is the part that is useful with a raw server body.
    std::string_view detail = e.what();
    if (const auto colon = detail.find(": "); colon != std::string_view::npos) detail.remove_prefix(colon + 2);
    return Error("parse error at byte " + std::to_string(e.byte) + ": " + std::string(detail));
  } catch (const Json::exception& e) {
    return Error(e.what());
  }
}

std::string DumpJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}
