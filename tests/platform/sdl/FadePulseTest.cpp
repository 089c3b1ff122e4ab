/*
 * Checks the brightness factor that FadePulse gives for a sprite at a given time, first as a
 * number, then in pixels read back from a headless presenter. The factor stays at 1 while the
 * _FadeEnable float is off, and swings between 1 and kFadeFloor once per kFadePeriod while it is
 * on. That float can come from the sprite's property block or from its shared material, and the
 * block wins when it holds one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/FadePulse.h"
#include "platform/sdl/SdlPresenter.h"

namespace {

MaterialPropertyBlock Fade(float value) {
  MaterialPropertyBlock block;
  block.SetFloat("_FadeEnable", value);
  return block;
}

TEST(FadePulse, PulsesOnlyWhileTheSwitchIsOn) {
  Engine engine;
  auto& sprite = GameObject::Create("Dot").AddComponent<SpriteRenderer>();
  for (double t : {0.0, 0.3, 0.4, 7.1}) EXPECT_EQ(FadePulse(sprite, t), 1.0f) << "no switch, t=" << t;
  sprite.SetPropertyBlock(Fade(1.0f));
  EXPECT_FLOAT_EQ(FadePulse(sprite, 0.0), 1.0f);
  EXPECT_NEAR(FadePulse(sprite, kFadePeriod / 2.0), kFadeFloor, 1e-5f);
  EXPECT_NEAR(FadePulse(sprite, kFadePeriod / 4.0), (1.0f + kFadeFloor) / 2.0f, 1e-5f);
  EXPECT_NEAR(FadePulse(sprite, 3.0 * kFadePeriod + kFadePeriod / 2.0), kFadeFloor, 1e-5f) << "periodic";

  // The material's switch applies unless the property block says otherwise.
  auto material = std::make_shared<Material>("LineDot");
  material->SetFloat("_FadeEnable", 1.0f);
  sprite.SetSharedMaterial(material);
  sprite.SetPropertyBlock(Fade(0.0f));
  EXPECT_EQ(FadePulse(sprite, kFadePeriod / 2.0), 1.0f);
  // An empty block holds no _FadeEnable, so the material's 1 counts again.
  sprite.SetPropertyBlock(MaterialPropertyBlock{});
  EXPECT_NEAR(FadePulse(sprite, kFadePeriod / 2.0), kFadeFloor, 1e-5f);
}

// A white square over black, drawn at the start of the pulse and half a period later.
TEST(FadePulse, TheDrawingDimsAFadingSprite) {
  Engine engine;
  auto presenter = SdlPresenter::CreateHeadless(100, 100);
  ASSERT_NE(presenter, nullptr);
  GameObject& cameraObject = GameObject::Create("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 1;
  camera.backgroundColor = {0, 0, 0, 1};
  auto& sprite = GameObject::Create("Dot").AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite::Create(Pixels{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255)});
  sprite.SetPropertyBlock(Fade(1.0f));

  const auto centreRed = [&presenter] {
    presenter->Render();
    Pixels p;
    EXPECT_TRUE(presenter->ReadPixels(p));
    // Four bytes per pixel, red first: row 50, column 50 of the 100-wide frame starts at byte (50
    // * 100 + 50) * 4 = 20200.
    return static_cast<int>(p.rgba[(50 * 100 + 50) * 4]);
  };
  engine.Frame();
  const int bright = centreRed();
  // Half a period on, the pulse is at its floor.
  engine.Step(kFadePeriod / 2.0);
  const int dim = centreRed();
  EXPECT_GT(bright, 240);
  EXPECT_LT(dim, 120);
  sprite.SetPropertyBlock(Fade(0.0f));
  EXPECT_GT(centreRed(), 240) << "switched off: drawn as it is";
}

}  // namespace
