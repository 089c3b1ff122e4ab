/*
 * Turns the game server's answer bodies into records, and into text for the log. Both readers
 * reshape the text first and leave the fields to ParseJsonRecord, whose failure reaches the caller
 * through the Result.
 */
#include "net/ServerAnswers.h"

#include <algorithm>

namespace {

constexpr std::string_view kSecretKeys[] = {"password", "token"};

void DropSecrets(Json& value) {
  if (value.is_object()) {
    for (std::string_view key : kSecretKeys) value.erase(std::string(key));
    // Runs after the erase, so whatever was nested under a secret key is already gone and only the
    // remaining members are searched.
    for (auto& [key, member] : value.items()) DropSecrets(member);
  } else if (value.is_array()) {
    for (Json& element : value) DropSecrets(element);
  }
}

}  // namespace

Result<GameInfo> ReadGameAnswer(std::string_view body) {
  std::string object(body);
  std::erase_if(object, [](char c) { return c == '[' || c == ']'; });
  return ParseJsonRecord<GameInfo>(object);
}

Result<std::vector<LobbyInfo>> ReadRoomList(std::string_view body) {
  std::vector<LobbyInfo> rooms;
  std::size_t start = body.find('{');
  int index = 0;
  while (start != std::string_view::npos) {
    const std::size_t next = body.find('{', start + 1);
    std::string_view piece = body.substr(start, next == std::string_view::npos ? body.size() - start : next - start);
    // For "[{A},{B}]" the pieces are "{A}," and "{B}]"; without their last character they read as
    // "{A}" and "{B}".
    piece.remove_suffix(piece.size() > 1 ? 1 : 0);  // never the "{" itself
    SLOTS_TRY(LobbyInfo room, ParseJsonRecord<LobbyInfo>(piece).WithKey("room " + std::to_string(index)));
    rooms.push_back(std::move(room));
    start = next;
    ++index;
  }
  return rooms;
}

std::string AnswerForLog(std::string_view body) {
  Result<Json> parsed = ParseJson(body);
  if (!parsed) return std::string(body);
  Json value = std::move(*parsed);
  DropSecrets(value);
  return DumpJson(value);
}
