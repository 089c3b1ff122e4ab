/*
 * Turns key releases into test requests. Update builds a record from the AddUser table or from
 * stored test addresses, writes it as JSON and starts the matching NetworkManager routine on this
 * component. TempAddUser and SendTest take another path: they post directly, so those requests
 * carry no session token and raise none of the manager's events.
 */
#include "net/NetworkExample.h"

#include <utility>

#include "net/NetworkManager.h"
#include "net/ServerAnswers.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "platform/web/WebRequest.h"
#include "tables/DataTables.h"

namespace {

using F = ENetworkFunctionType;

// AddUser record `index`, or null (the table logs why) when there is none.
const AddUserInfo* TestUser(int index) { return AddUserTable::GetByIndex(index); }

// The record is converted to Json first, so it accepts whatever record type has that conversion.
std::string Written(const auto& record) { return DumpJson(Json(record)); }

}  // namespace

// The fields are copied one by one, so a field added to both records stays at its default here
// until a line for it is added. The password is among them, so the written result should reach the
// log only through AnswerForLog.
PlayerRegisterInfo NetworkExample::MemberOf(const AddUserInfo& user) {
  PlayerRegisterInfo member;
  member.firstname = user.m_firstname;
  member.lastname = user.m_lastname;
  member.nickname = user.m_nickname;
  member.emailaddress = user.m_emailaddress;
  member.password = user.m_password;
  member.googleid = user.m_googleid;
  member.facebookid = user.m_facebookid;
  member.country = user.m_country;
  member.gender = user.m_gender;
  member.age = user.m_age;
  member.phonenumber = user.m_phonenumber;
  member.kavucoin = user.m_kavucoin;
  member.gamepoint = user.m_gamepoint;
  member.homeaddress = user.m_homeaddress;
  member.recommender = user.m_recommender;
  member.vip = user.m_vip;
  member.questid = user.m_questid;
  member.animaltype = user.m_animaltype;
  return member;
}

void NetworkExample::Update() {
  NetworkManager* network = NetworkManager::Get();
  // Without a manager no key does anything, not even E, which only writes to the log.
  if (network == nullptr) return;
  const auto released = [](KeyCode key) { return Input::GetKeyUp(key); };

  if (released(KeyCode::A)) {
    if (const AddUserInfo* user = TestUser(0)) {
      // Only the address is set; the other fields keep their defaults.
      PlayerRegisterInfo member;
      member.emailaddress = user->m_emailaddress;
      StartRoutine(network->User(NetworkManager::Url(F::User), Written(member)));
    }
  }
  if (released(KeyCode::B)) {
    if (const AddUserInfo* user = TestUser(0)) {
      StartRoutine(network->InsertMember(NetworkManager::Url(F::InsertMember), Written(MemberOf(*user))));
    }
  }
  if (released(KeyCode::C) || released(KeyCode::F)) {
    if (const AddUserInfo* user = TestUser(0)) {
      PlayerRegisterInfo member;
      member.emailaddress = user->m_emailaddress;
      member.vip = 1000;
      StartRoutine(network->UpdateMember(NetworkManager::Url(F::UpdateMember), Written(member)));
    }
  }
  if (released(KeyCode::D)) {
    // Index 8 is the ninth record, so with eight records or fewer nothing is sent.
    if (const AddUserInfo* user = TestUser(8)) {
      PlayerRegisterInfo member;
      member.emailaddress = user->m_emailaddress;
      StartRoutine(network->DeleteMember(NetworkManager::Url(F::DeleteMember), Written(member)));
    }
  }
  if (released(KeyCode::E)) {
    if (const AddUserInfo* user = TestUser(0)) {
      LobbyInfo room;
      room.emailaddress = user->m_emailaddress;
      Debug::Log("Room built, not sent: " + Written(room));
    }
  }
  if (released(KeyCode::M)) {
    LobbyInfo room;
    // The lobby keys read their address from the settings, so they work with an empty AddUser
    // table too.
    room.emailaddress = Settings::GetString(kTestAddressAKey);
    StartRoutine(network->Lobbyinfo(NetworkManager::Url(F::Lobbyinfo), Written(room)));
  }
  if (released(KeyCode::N)) {
    LobbyInfo room;
    room.roomname = "아싸 가자!!";
    room.emailaddress = Settings::GetString(kTestAddressAKey);
    StartRoutine(network->InsertLobbyinfo(NetworkManager::Url(F::InsertLobbyinfo), Written(room)));
  }
  if (released(KeyCode::O)) {
    LobbyInfo room;
    room.lobbyno = 1;
    room.emailaddress = Settings::GetString(kTestAddressBKey);
    StartRoutine(network->DeleteLobbyinfo(NetworkManager::Url(F::DeleteLobbyinfo), Written(room)));
  }
  if (released(KeyCode::P)) SpawnLobby();
}

void NetworkExample::TempAddUser() {
  // The loop waits for no answer, so requests can overlap and their answers may be logged in
  // another order than the table's.
  for (const AddUserInfo* user : AddUserTable::GetAllList()) {
    StartRoutine(SendTest(NetworkManager::Url(F::InsertMember), Written(MemberOf(*user))));
  }
}

void NetworkExample::SpawnLobby() {
  if (NetworkManager* network = NetworkManager::Get()) {
    StartRoutine(network->AllLobbyinfo(NetworkManager::Url(F::AllLobbyinfo)));
  }
}

// Both strings are taken by value because the routine outlives the call that made it.
Routine NetworkExample::SendTest(std::string url, std::string json) {
  // Logged before the post, which moves the body out of json.
  Debug::Log("OK " + AnswerForLog(json));
  auto request = WebRequest::Post(std::move(url), std::move(json), "application/json");
  Engine::Current()->web().Send(request);
  co_await WaitForWebRequest(request);
  Debug::Log(request->isNetworkError() ? request->error() : AnswerForLog(request->text()));
}
