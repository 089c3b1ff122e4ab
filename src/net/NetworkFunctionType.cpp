/*
 * Turns a function value into the name that ends its URL, using the value as index into a table.
 * The names must therefore stand in the order of the enumeration: 6 gives "UpdateGame".
 */
#include "net/NetworkFunctionType.h"

#include <array>

std::string_view NetworkFunctionName(ENetworkFunctionType function) {
  static constexpr std::array<std::string_view, static_cast<std::size_t>(ENetworkFunctionType::MAX)> kNames{
      "User",       "InsertMember",    "UpdateMember",    "DeleteMember", "Game",        "InsertGame",
      "UpdateGame", "DeleteGame",      "Items",           "InsertItems",  "UpdateItems", "DeleteItems",
      "Lobbyinfo",  "InsertLobbyinfo", "DeleteLobbyinfo", "InsertLobby",  "DeleteLobby", "AllLobbyinfo",
  };
  const auto index = static_cast<std::int32_t>(function);
  // The index is signed so that None, -1, is caught here and does not become a huge unsigned
  // index.
  if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(index)];
}
