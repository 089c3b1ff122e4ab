#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "net/records/AccountRecords.h"

// How the client reads the game server's answers. Each reader parses into a fresh record and
// hands it back only when the whole answer was read, so a bad answer never changes a held record.

// A game record answered as a JSON array holding one object: every "[" and "]" is removed (those
// inside text values too) and the rest read as a GameInfo.
Result<GameInfo> ReadGameAnswer(std::string_view body);

// The room list: the body split at every "{", the piece before the first one skipped, each
// further piece read as "{" + the piece without its last character (the "," between objects or
// the closing "]"). "[]" is an empty list; one piece that does not read fails the whole list.
Result<std::vector<LobbyInfo>> ReadRoomList(std::string_view body);

// The body as it may be logged: a JSON answer with every "password" and "token" value taken out
// (at any depth); anything else as it came.
std::string AnswerForLog(std::string_view body);
