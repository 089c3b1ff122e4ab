/*
 * Assembles a scene from service objects and a static help page. The tables, the network client
 * and NetworkExample each get an object of their own, then a stretched canvas takes two texts: the
 * server address at the top and the key list in the middle. The page only describes the keys; it
 * neither reads them nor shows answers.
 */
#include "content/debug/NetworkScene.h"

#include "net/NetworkExample.h"
#include "net/NetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tables/Tables.h"

namespace {

constexpr Color kPageColor{0.92f, 0.94f, 1.0f, 1.0f};

// Plain text with no link to the key handling, so a key changed in NetworkExample needs its line
// changed here as well.
constexpr const char* kKeys =
    "A  sign-in of AddUser record 0\n"
    "B  registration of AddUser record 0\n"
    "C, F  its update with VIP 1000\n"
    "D  deletion of the member of record 8\n"
    "M  rooms of test address A\n"
    "N  a room of test address A\n"
    "O  deletion of room 1 of test address B\n"
    "P  the room list\n"
    "\n"
    "The answers go to the log (F1, then Space: the console).";

}  // namespace

void BuildNetworkScene(Scene& scene) {
  // First wins for both: a client or tables of an earlier scene stay, these remove themselves.
  scene.CreateGameObject("Tables").AddComponent<Tables>();
  scene.CreateGameObject("NetworkManager").AddComponent<NetworkManager>();
  scene.CreateGameObject("NetworkExample").AddComponent<NetworkExample>();

  GameObject& canvas = scene.CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().SetAnchorsStretch();

  GameObject& title = scene.CreateGameObject("Server");
  title.transform().SetParent(&canvas.transform(), false);
  // Anchored to the middle of the top edge, so the title keeps its distance from the top at any
  // canvas height; y points up, hence the negative offset.
  title.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 1.0f}, {0.0f, -80.0f}, {1100.0f, 60.0f});
  Text& server = title.AddComponent<Text>();
  // Read once while the scene is built; the text does not follow a later change of the address.
  server.text = "Game server: " + NetworkManager::BaseUrl();
  server.fontSize = 36;
  server.color = kPageColor;
  server.alignment = TextAnchor::MiddleCenter;

  GameObject& keys = scene.CreateGameObject("Keys");
  keys.transform().SetParent(&canvas.transform(), false);
  keys.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 480.0f});
  Text& page = keys.AddComponent<Text>();
  page.text = kKeys;
  page.fontSize = 30;
  page.color = kPageColor;
  page.alignment = TextAnchor::MiddleLeft;
}
