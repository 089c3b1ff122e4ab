#include "shell/scene/Main_Play_Lobby.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/RenderLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRaycast.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/GameEnums.h"
#include "shell/GameManager.h"
#include "shell/scene/NumberFormat.h"
#include "shell/scene/SkyRotation.h"

namespace {

// The name of the animal a member chose; "" for a number that names none.
std::string_view AnimalName(const GameManager& manager) {
  return EnumName(static_cast<EPlayerType>(manager.m_PlayerInfo.animaltype));
}

}  // namespace

void Main_Play_Lobby::OnEnable() {
  sceneLoadedToken_ = Engine::Current()->sceneLoaded.Add([this](Scene& /*scene*/) { SetPlayerInfo(); });
}

void Main_Play_Lobby::OnDisable() { Engine::Current()->sceneLoaded.Remove(sceneLoadedToken_); }

void Main_Play_Lobby::Update() {
  if (SpriteRenderer* sky = m_Sky.get()) TurnSky(*sky, SkyboxSpeed);
  // The collider is met whatever UI lies over it, as a mouse press on a world object is.
  if (Input::GetMouseButtonDown(0)) {
    const auto hit = RaycastColliders(Input::mousePosition());
    mouseDragOnCollider_ = hit && hit->object == &gameObject();
  } else if (!Input::GetMouseButton(0)) {
    mouseDragOnCollider_ = false;
  }
  if (mouseDragOnCollider_) TurnCrocodile(-1.0f);
}

void Main_Play_Lobby::SetPlayerInfo() {
  const GameManager* manager = GameManager::Get();
  if (manager == nullptr) return;
  if (Image* character = m_SpriteCharacter.get(); character != nullptr && m_SpriteAtlas) {
    character->sprite = m_SpriteAtlas(AnimalName(*manager));
    if (auto* rect = character->gameObject().GetComponent<RectTransform>();
        rect != nullptr && character->sprite.valid())
      rect->sizeDelta = character->sprite.rect.size();
  }
  if (Text* name = m_TextUserName.get()) name->text = manager->m_PlayerInfo.nickname;
  // Every player shows level 1 here, whatever the game record says.
  if (Text* level = m_TextLevel.get()) level->text = "Level " + std::to_string(1);
  if (Text* points = m_TextGamePoint.get()) points->text = GroupedNumber(manager->m_PlayerInfo.gamepoint);
}

void Main_Play_Lobby::SetPlayerAvatar() {
  const GameManager* manager = GameManager::Get();
  if (manager == nullptr) return;
  const std::string path = "Player/" + std::string(AnimalName(*manager));
  GameObject* avatar = Templates::Instantiate(path);
  if (avatar == nullptr) {
    Debug::LogWarning("Main_Play_Lobby: no avatar template at " + path);
    return;
  }
  avatar->SetName(path.substr(path.find('/') + 1));
  // Every part of the model: a camera that draws the layer would otherwise miss its figure.
  if (const int layer = RenderLayer::NameToLayer(kAvatarLayer); layer >= 0) {
    avatar->SetLayerRecursively(layer);
  } else {
    Debug::LogWarning("Main_Play_Lobby: no render layer \"" + std::string(kAvatarLayer) + "\" for the avatar");
  }
  if (const Transform* pivot = m_PlayerPivot.get()) {
    avatar->transform().SetLocalPosition(pivot->localPosition());
    avatar->transform().SetLocalRotation(pivot->localRotation());
    avatar->transform().SetLocalScale(pivot->localScale());
  }
  // A display model: it stays where the pivot put it, whatever its controller does.
  for (Rigidbody* body : avatar->GetComponentsInChildren<Rigidbody>(true)) {
    body->isKinematic = true;
    body->useGravity = false;
  }
}

void Main_Play_Lobby::PlayRandomAnimation() {
  const int attack = 4 + Random::Range(0, 4);
  if (m_PlayAttack) {
    m_PlayAttack(attack);
  } else {
    Debug::Log("Main_Play_Lobby: no avatar to perform attack " + std::to_string(attack));
  }
}

void Main_Play_Lobby::ButtonBack() { SceneManager::LoadSceneAsync(m_BackScene); }

void Main_Play_Lobby::ButtonOption() {}

void Main_Play_Lobby::ButtonPlay() { SceneManager::LoadScene(m_PlayScene); }

void Main_Play_Lobby::OnDrag(const PointerEventData& data) {
  // A drag that began on a button turns the avatar; letting go must not press that button too.
  if (EventSystem* events = EventSystem::current()) events->CancelClick(data.pointerId);
  TurnCrocodile(-data.delta.x);
}

void Main_Play_Lobby::TurnCrocodile(float degrees) {
  GameObject* crocodile = GameObject::Find(EnumName(EPlayerType::Crocodile));
  if (crocodile == nullptr) return;
  Transform& turned = crocodile->transform();
  turned.SetLocalRotation(QuaternionFromEuler({0.0f, degrees, 0.0f}) * turned.localRotation());
}
