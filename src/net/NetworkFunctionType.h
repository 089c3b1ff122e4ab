#pragma once

#include <cstdint>
#include <string_view>

// The game server's functions. A function's URL is the server's base URL followed directly by
// the value's name (base "https://host/api/" + "UpdateGame").
enum class ENetworkFunctionType : std::int32_t {
  None = -1,
  User = 0,
  InsertMember = 1,
  UpdateMember = 2,
  DeleteMember = 3,
  Game = 4,
  InsertGame = 5,
  UpdateGame = 6,
  DeleteGame = 7,
  Items = 8,
  InsertItems = 9,
  UpdateItems = 10,
  DeleteItems = 11,
  Lobbyinfo = 12,
  InsertLobbyinfo = 13,
  DeleteLobbyinfo = 14,
  InsertLobby = 15,
  DeleteLobby = 16,
  AllLobbyinfo = 17,
  MAX = 18,
};

// The value's name ("UpdateGame"); empty for None, MAX and values outside the enumeration.
std::string_view NetworkFunctionName(ENetworkFunctionType function);
