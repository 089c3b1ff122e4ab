#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "platform/render/Sprite.h"
#include "platform/ui/PointerEvents.h"

class Image;
class Scene;
class SpriteRenderer;
class Text;
class Transform;

// The lobby screen: the signed-in player's avatar, name, level and game points, a turning sky,
// and the way back to the sign-in and on to the table game.
//
// While enabled it fills the player info (SetPlayerInfo) each time a scene has finished loading,
// its own included. Dragging over it turns the "Crocodile" avatar, if one is shown, about the
// vertical axis; the drag's press then ends without a click. A mouse press that lands on a 2D
// collider of the lobby's own object turns it too, a degree each frame the button stays down.
class Main_Play_Lobby final : public Component, public IDragHandler {
public:
  float SkyboxSpeed = 5.0f;
  Ref<SpriteRenderer> m_Sky;
  Ref<Image> m_SpriteCharacter;
  Ref<Text> m_TextUserName;
  Ref<Text> m_TextLevel;
  Ref<Text> m_TextGamePoint;
  Ref<Transform> m_PlayerPivot;
  // The avatar sprites by animal name ("Cat"); an invalid sprite for a name without art.
  std::function<Sprite(std::string_view animal)> m_SpriteAtlas;
  // Makes the "TRaxBabe" avatar perform an attack (4 to 7); unset while no avatar can.
  std::function<void(int attack)> m_PlayAttack;
  // Where the back and play buttons lead.
  std::string m_BackScene;
  std::string m_PlayScene;

  void SetPlayerInfo();
  // The render layer the avatar is drawn on, by a camera of its own (the scene's content
  // registers it and sets up that camera).
  static constexpr std::string_view kAvatarLayer = "PostProcessing";

  // Shows the template "Player/" + the member's animal at the pivot, as a display model: its
  // rigid bodies are made kinematic, without gravity, and the whole model goes on kAvatarLayer
  // (left on the default layer, logged, when the scene has no such layer).
  void SetPlayerAvatar();
  // One of the four attacks, drawn uniformly.
  void PlayRandomAnimation();
  void ButtonBack();
  void ButtonOption();
  void ButtonPlay();

  void OnDrag(const PointerEventData& data) override;

protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

private:
  // Turns the crocodile avatar, if one is shown, about the vertical axis.
  static void TurnCrocodile(float degrees);

  ChangeEventToken sceneLoadedToken_;
  bool mouseDragOnCollider_ = false;
};
