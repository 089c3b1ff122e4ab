/*
 * Turns a table of animals into templates and builds the platform they stand on.
 * RegisterAvatarContent ties each resource path to BuildAvatar, which runs when the template is
 * instantiated: it makes a root with body, animator and controller, adds shadow and figure as
 * children, and hands them to an AvatarPuppet that poses them. AddAvatarStage makes the ground
 * separately, and PlayAvatarAttack reaches the one avatar that TRaxBabe::Get returns.
 */
#include "content/avatars/AvatarContent.h"

#include <array>
#include <string>

#include "avatars/AnimalParameters.h"
#include "avatars/Animals.h"
#include "content/art/SvgWriter.h"
#include "content/avatars/AvatarPuppet.h"
#include "content/avatars/AvatarStageScene.h"
#include "content/slots/SlotArt.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr int kFigurePixels = 256;
// An animal of size 1 stands this many world units tall.
constexpr float kFigureHeight = 3.0f;

// One row of the table: the template path, the glyph drawn for the animal, its scale, the tint
// that tells apart animals sharing a glyph, and the function that attaches its controller.
struct AnimalLook {
  const char* path;
  const char* emoji;
  float size;
  Color tint;
  AnimalController& (*add)(GameObject&);
};

// Returns the base type, so that the instances for different animals share one signature and fit
// the add pointer of AnimalLook.
template <class Animal>
AnimalController& Add(GameObject& object) {
  return object.AddComponent<Animal>();
}

constexpr Color kPlain{1.0f, 1.0f, 1.0f, 1.0f};

// The templates, by resource path. The one tyrant lizard of the member's animals carries the
// grown-up controller; the babe has a template of its own for the lobby's attacks.
const std::array<AnimalLook, 16> kLooks{{
    {"Player/Cat", "\U0001F408", 0.9f, kPlain, &Add<Cat>},
    {"Player/Crocodile", "\U0001F40A", 1.1f, kPlain, &Add<Crocodile>},
    {"Player/Dog", "\U0001F415", 1.0f, kPlain, &Add<Dog>},
    {"Player/Elephant", "\U0001F418", 1.3f, kPlain, &Add<Elephant>},
    {"Player/Giraffe", "\U0001F992", 1.4f, kPlain, &Add<Giraffe>},
    {"Player/Hippo", "\U0001F99B", 1.2f, kPlain, &Add<Hippo>},
    {"Player/Lion", "\U0001F981", 1.0f, kPlain, &Add<Lion>},
    {"Player/Owl", "\U0001F989", 0.8f, kPlain, &Add<Owl>},
    {"Player/Rat", "\U0001F400", 0.7f, kPlain, &Add<Rat>},
    {"Player/TRex", "\U0001F996", 1.4f, kPlain, &Add<TRax>},
    {"Player/Triceratops", "\U0001F995", 1.2f, {1.0f, 0.85f, 0.6f, 1.0f}, &Add<Triceratops>},
    {"Player/Turtle", "\U0001F422", 0.8f, kPlain, &Add<Turtle>},
    {"Player/Velociraptor", "\U0001F996", 0.95f, {0.7f, 0.85f, 1.0f, 1.0f}, &Add<Velociraptor>},
    {"Player/Mosa", "\U0001F988", 1.1f, {0.7f, 1.0f, 0.8f, 1.0f}, &Add<Mosa>},
    {"Player/Pterodactyl", "\U0001F985", 1.0f, {1.0f, 0.8f, 0.65f, 1.0f}, &Add<Pterodactyl>},
    {"Player/TRaxBabe", "\U0001F996", 0.65f, {1.0f, 0.9f, 0.6f, 1.0f}, &Add<TRaxBabe>},
}};

// Cuts the prefix by length, so "Player/Cat" becomes "Cat"; each path in the table must begin with
// "Player/".
std::string AnimalName(const AnimalLook& look) { return std::string(look.path).substr(std::string("Player/").size()); }

Sprite Figure(const AnimalLook& look) {
  // The key uses the animal's name and not its glyph, so TRex, Velociraptor and TRaxBabe keep
  // separate keys although they share a picture.
  Sprite sprite = SlotArtKit().Emoji("animal-" + AnimalName(look), look.emoji, kFigurePixels);
  if (sprite.valid()) {
    sprite.pivot = {0.5f, 0.06f};  // the feet, above the glyph's own margin
    // Makes the picture 3 units tall whatever its pixel height: 256 pixels give about 85.3 per
    // unit. The root's scale then applies the animal's size, so a giraffe at 1.4 stands 4.2 units.
    sprite.pixelsPerUnit = static_cast<float>(sprite.rect.height) / kFigureHeight;
  }
  return sprite;
}

Sprite Shadow() {
  SvgWriter svg(256, 64);
  svg.Ellipse(128, 32, 124, 28,
              svg.RadialGradient({{0.0, Rgb{0, 0, 0}, 0.8}, {0.7, Rgb{0, 0, 0}, 0.4}, {1.0, Rgb{0, 0, 0}, 0.0}}));
  Sprite sprite = SlotArtKit().Svg("avatar-shadow", svg.Finish(), 256, 64);
  // The 256 pixels span 2.2 units before the root's scale, so the shadow widens with the animal.
  sprite.pixelsPerUnit = 256.0f / 2.2f;
  return sprite;
}

GameObject& BuildAvatar(Scene& scene, const AnimalLook& look) {
  GameObject& root = scene.CreateGameObject(AnimalName(look));
  root.transform().SetLocalScale(Vector3(look.size));
  Rigidbody& body = root.AddComponent<Rigidbody>();
  Animator& animator = root.AddComponent<Animator>();
  // Declared before the controller and the puppet are attached, so both find their parameters in
  // place.
  DeclareAnimalParameters(animator);
  AnimalController& controller = look.add(root);
  controller.m_RigidBody = Ref<Rigidbody>(body);
  controller.m_Animator = Ref<Animator>(animator);

  GameObject& shadowObject = scene.CreateGameObject("Shadow");
  shadowObject.transform().SetParent(&root.transform(), false);
  SpriteRenderer& shadow = shadowObject.AddComponent<SpriteRenderer>();
  shadow.sprite = Shadow();
  // The orders 9, 10 and 11 stack platform, shadow and figure, whose places nearly coincide.
  shadow.sortingOrder = 10;

  GameObject& figureObject = scene.CreateGameObject("Figure");
  figureObject.transform().SetParent(&root.transform(), false);
  SpriteRenderer& figure = figureObject.AddComponent<SpriteRenderer>();
  figure.sprite = Figure(look);
  figure.sortingOrder = 11;

  // The puppet gets the same body and animator as the controller: the controller writes the
  // parameters, the puppet reads them and moves the two child sprites.
  AvatarPuppet& puppet = root.AddComponent<AvatarPuppet>();
  puppet.animator = Ref<Animator>(animator);
  puppet.body = Ref<Rigidbody>(body);
  puppet.figure = Ref<SpriteRenderer>(figure);
  puppet.shadow = Ref<SpriteRenderer>(shadow);
  puppet.tint = look.tint;
  return root;
}

Sprite PlatformArt(float width) {
  const int w = 1024;
  const int h = 200;
  SvgWriter svg(w, h);
  // The front band, then the top face over it, lit from above.
  svg.Rect(8, 40, w - 16, 110, 40, svg.LinearGradient({{0.0, Rgb{120, 70, 30}}, {1.0, Rgb{50, 26, 12}}}, 0, 0, 0, 1),
           Stroke{Solid(Rgb{230, 180, 70}), 4.0});
  svg.Ellipse(w / 2.0, 56, w / 2.0 - 10, 48,
              svg.RadialGradient({{0.0, Rgb{130, 210, 110}}, {0.8, Rgb{60, 140, 60}}, {1.0, Rgb{36, 96, 40}}}),
              Stroke{Solid(Rgb{250, 210, 100}), 5.0});
  Sprite sprite = SlotArtKit().Svg("avatar-platform", svg.Finish(), w, h);
  if (sprite.valid()) {
    // The drawing measures 56 down from the top and the pivot measures up from the bottom: 1 -
    // 56/200 is 0.72. The sprite's origin thus lies on the surface where the feet rest.
    sprite.pivot = {0.5f, 1.0f - 56.0f / static_cast<float>(h)};  // the centre of the top face
    // Fits the 1024 pixels to the requested width; the height follows in proportion, so a wider
    // platform also looks thicker.
    sprite.pixelsPerUnit = static_cast<float>(w) / width;
  }
  return sprite;
}

}  // namespace

AvatarStage AddAvatarStage(Scene& scene, Vector3 top, float width) {
  GameObject& ground = scene.CreateGameObject("AvatarGround");
  ground.transform().SetPosition(top);
  BoxCollider& collider = ground.AddComponent<BoxCollider>();
  collider.size = {width, 1.0f, 6.0f};
  // The box is 1 unit high, so a centre at -0.5 puts its upper side exactly at the object's
  // position, which is top.
  collider.center = {0.0f, -0.5f, 0.0f};
  SpriteRenderer& platform = ground.AddComponent<SpriteRenderer>();
  platform.sprite = PlatformArt(width);
  platform.sortingOrder = 9;
  GameObject& pivot = scene.CreateGameObject("PlayerPivot");
  pivot.transform().SetPosition(top);
  return {ground, pivot.transform()};
}

// The number goes to ButtonAttack unchanged, so keeping it in range is up to the caller.
bool PlayAvatarAttack(int attack) {
  TRaxBabe* babe = TRaxBabe::Get();
  if (babe == nullptr) return false;
  babe->ButtonAttack(attack);
  return true;
}

void RegisterAvatarContent() {
  for (const AnimalLook& look : kLooks) {
    // Capturing by reference is sound because the rows of kLooks live as long as the program,
    // while the function may run long after this loop.
    Templates::Register(look.path, [&look](Scene& scene) -> GameObject& { return BuildAvatar(scene, look); });
  }
  RegisterAvatarStageScene();
}
