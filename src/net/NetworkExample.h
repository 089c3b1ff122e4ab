#pragma once

#include <string>

#include "net/records/AccountRecords.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

struct AddUserInfo;

// Debug keys that fire test requests at the game server through the NetworkManager, each when
// its key is released; the routines are owned by this component. The test records are the
// AddUser table's, by position; the lobby keys use the test addresses A and B, stored settings.
//
//   A  sign-in with the e-mail address of AddUser record 0
//   B  registration of AddUser record 0, every field
//   C  F  member update of record 0 with vip 1000
//   D  deletion of the member of record 8
//   E  builds a room of record 0 and sends nothing
//   M  room query of address A;  N  room creation by address A;  O  deletion of room 1 of address B
//   P  the room list
class NetworkExample : public Component {
public:
  static constexpr const char* kTestAddressAKey = "NetworkExample.TestAddressA";
  static constexpr const char* kTestAddressBKey = "NetworkExample.TestAddressB";

  // Registers every AddUser record, in table order, through SendTest.
  void TempAddUser();
  // Starts the room list.
  void SpawnLobby();
  // Posts like the server operations and logs "OK " with the body sent (its password left out),
  // then the error text or the answer.
  Routine SendTest(std::string url, std::string json);

  // The member record an AddUser record describes, every field copied.
  static PlayerRegisterInfo MemberOf(const AddUserInfo& user);

protected:
  void Update() override;
};
