/*
 * Checks the numbers behind rendering rather than pictures: which sprites a camera collects and in
 * what order, how points pass between world and screen, which quads face the camera, where a
 * material value comes from, and how particles move and expire. The fixture gives each test a live
 * engine and a small screen, and its helpers put a camera or a sprite into the scene. Tests then
 * change public fields and read the results back. Time passes through Simulate on a particle
 * system, or through the engine's frames for a burst.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderLayer.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"

namespace {
class RenderModel : public ::testing::Test {
protected:
  // On this screen an orthographic half height of 5 spreads 10 units over 100 pixels, so one unit
  // is 10 pixels.
  void SetUp() override { Screen::SetSize(200, 100); }
  // The screen size is static and outlives the fixture, so it is put back for the tests that run
  // afterwards.
  void TearDown() override { Screen::SetSize(1280, 720); }

  Camera& MakeCamera() {
    GameObject& o = GameObject::Create("Camera");
    // The camera looks towards positive z, so an object at z has the depth z + 10.
    o.transform().SetPosition({0, 0, -10});
    return o.AddComponent<Camera>();
  }
  // Sets the sort keys directly; the layer is a raw id that goes in without a name lookup. No
  // image is assigned, and the ordering tests expect such a renderer to be collected all the same.
  SpriteRenderer& MakeSprite(const char* name, int layer, int order, float z) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition({0, 0, z});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sortingLayerID = layer;
    r.sortingOrder = order;
    return r;
  }
  Engine engine;
};
}  // namespace

TEST_F(RenderModel, SortingLayersKeepRegistrationOrder) {
  EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
  const int back = SortingLayer::Register("OrderTestBack");
  const int front = SortingLayer::Register("OrderTestFront");
  EXPECT_LT(back, front);
  // A repeated name gives back the id it already has instead of taking a new one.
  EXPECT_EQ(SortingLayer::Register("OrderTestBack"), back);
  EXPECT_EQ(SortingLayer::IDToName(front), "OrderTestFront");
  EXPECT_EQ(SortingLayer::NameToID("NoSuchLayer"), -1);

  auto& r = MakeSprite("s", 0, 0, 0);
  r.SetSortingLayerName("OrderTestFront");
  EXPECT_EQ(r.sortingLayerID, front);
  // An unknown name looks up as -1, and the setter must then keep the current layer rather than
  // store -1.
  r.SetSortingLayerName("NoSuchLayer");
  EXPECT_EQ(r.sortingLayerID, front);
}

TEST_F(RenderModel, DrawOrderIsLayerThenOrderThenDepth) {
  Camera& camera = MakeCamera();
  // Created in an order that matches none of the keys.
  MakeSprite("near-order0", 1, 0, 0);
  MakeSprite("far-order0", 1, 0, 5);
  MakeSprite("layer0-order9", 0, 9, -5);
  MakeSprite("layer1-order-1", 1, -1, -5);
  // Order -100 and the greatest depth would each put this sprite first, yet its higher layer has
  // to place it last.
  MakeSprite("layer2", 2, -100, 50);
  std::vector<std::string> names;
  for (const DrawItem& item : CollectDrawItems(camera)) names.push_back(item.renderer->gameObject().name());
  // Layer 0 leads despite its order of 9. Within layer 1, order -1 precedes order 0, and equal
  // orders go far to near: z = 5 is 15 units from the camera and comes before z = 0 at 10, so the
  // nearer sprite covers the farther one.
  EXPECT_EQ(names,
            (std::vector<std::string>{"layer0-order9", "layer1-order-1", "far-order0", "near-order0", "layer2"}));

  camera.cullingLayers = {1};
  EXPECT_EQ(CollectDrawItems(camera).size(), 3u);
}

TEST_F(RenderModel, RenderLayersPickWhatEachCameraDraws) {
  EXPECT_EQ(RenderLayer::NameToLayer("Default"), RenderLayer::kDefault);
  const int shown = RenderLayer::Register("LayerTestShown");
  const int apart = RenderLayer::Register("LayerTestApart");
  ASSERT_GT(shown, 0);
  EXPECT_NE(apart, shown);
  EXPECT_EQ(RenderLayer::Register("LayerTestShown"), shown);
  EXPECT_EQ(RenderLayer::LayerToName(apart), "LayerTestApart");
  EXPECT_EQ(RenderLayer::NameToLayer("NoSuchRenderLayer"), -1);
  EXPECT_EQ(RenderLayer::LayerToName(RenderLayer::kCount), "");
  EXPECT_EQ(RenderLayer::Register(""), -1);

  Camera& camera = MakeCamera();
  EXPECT_EQ(MakeSprite("plain", 0, 0, 0).gameObject().layer(), RenderLayer::kDefault);
  // A model of two parts put on a layer as a whole; its parts keep it after a new child comes.
  GameObject& model = GameObject::Create("model");
  auto& part = MakeSprite("model-part", 0, 1, 0);
  part.transform().SetParent(&model.transform(), false);
  model.AddComponent<SpriteRenderer>();
  // The part has to be parented before this call, or the recursion would not reach it.
  model.SetLayerRecursively(apart);
  EXPECT_EQ(part.gameObject().layer(), apart);
  MakeSprite("shown", 0, 2, 0).gameObject().SetLayer(shown);

  struct Case {
    std::uint32_t mask;
    std::vector<std::string> drawn;
  };
  // A mask removes objects but leaves the order of the rest alone. Masks combine by bitwise or:
  // the third case joins two layers and leaves out the model's.
  const Case cases[] = {
      {RenderLayer::kEverything, {"plain", "model", "model-part", "shown"}},
      {RenderLayer::Mask(apart), {"model", "model-part"}},
      {RenderLayer::Mask(shown) | RenderLayer::Mask(RenderLayer::kDefault), {"plain", "shown"}},
      {RenderLayer::kNothing, {}},
  };
  for (const Case& c : cases) {
    camera.cullingMask = c.mask;
    std::vector<std::string> names;
    for (const DrawItem& item : CollectDrawItems(camera)) names.push_back(item.renderer->gameObject().name());
    EXPECT_EQ(names, c.drawn) << std::hex << c.mask;
  }
  // Both filters hold at once: the sorting layers a camera draws cut the render layer's objects.
  camera.cullingMask = RenderLayer::kEverything;
  // None of these sprites is on sorting layer 1, so the list is empty even with all render layers
  // let through.
  camera.cullingLayers = {1};
  EXPECT_TRUE(CollectDrawItems(camera).empty());
}

TEST_F(RenderModel, CameraMapsWorldAndScreenBothWays) {
  Camera& camera = MakeCamera();  // 200x100 screen, ortho size 5: 10 pixels per unit
  // The origin lies on the camera's axis and lands mid-screen; its depth is the distance along z,
  // 0 - (-10) = 10.
  const auto centre = camera.WorldToScreenPoint({0, 0, 0});
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->pixel.x, 100, 1e-3);
  EXPECT_NEAR(centre->pixel.y, 50, 1e-3);
  EXPECT_NEAR(centre->depth, 10, 1e-3);
  const auto upRight = camera.WorldToScreenPoint({2, 3, 0});
  // 100 + 2 * 10 = 120 across, and 50 - 3 * 10 = 20 from the top.
  EXPECT_NEAR(upRight->pixel.x, 120, 1e-3);
  EXPECT_NEAR(upRight->pixel.y, 20, 1e-3);  // y up in the world is y down on screen
  // A pixel alone stands for a whole line through the scene, so the inverse needs a depth too; 10
  // leads back to the z = 0 plane.
  const Vector3 back = camera.ScreenToWorldPoint({120, 20}, 10);
  EXPECT_NEAR(back.x, 2, 1e-4);
  EXPECT_NEAR(back.y, 3, 1e-4);

  camera.rect = {0.5f, 0, 0.5f, 1};  // right half: 100x100 pixels
  EXPECT_NEAR(camera.aspect(), 1.0f, 1e-5);
  // Pixels still count from the edge of the whole screen: the viewport starts at 100 and is 100
  // wide, so its centre is at 150.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 0})->pixel.x, 150, 1e-3);

  camera.orthographic = false;
  EXPECT_FALSE(camera.WorldToScreenPoint({0, 0, -20}));  // behind the camera
  // The two points are 5 and 20 units ahead of the camera. A perspective offset goes with 1/depth,
  // so the nearer point lies four times as far from the centre at 150.
  const auto nearer = camera.WorldToScreenPoint({1, 0, -5});
  const auto farther = camera.WorldToScreenPoint({1, 0, 10});
  EXPECT_GT(nearer->pixel.x - 150, farther->pixel.x - 150);  // perspective shrinks with distance
}

TEST_F(RenderModel, BackFacesDoNotProject) {
  Camera& camera = MakeCamera();
  auto& r = MakeSprite("s", 0, 0, 0);
  r.sprite = Sprite::Create(Pixels{10, 10, std::vector<std::uint8_t>(400, 255)});
  EXPECT_TRUE(ProjectQuad(camera, r.WorldCorners()));
  // A half turn about y shows the back of the quad, whose corners then run the other way round on
  // screen.
  r.transform().SetLocalEulerAngles({0, 180, 0});
  EXPECT_FALSE(ProjectQuad(camera, r.WorldCorners()));
  r.transform().SetLocalEulerAngles({100, 0, 0});  // tipped past edge-on about x
  EXPECT_FALSE(ProjectQuad(camera, r.WorldCorners()));
}

TEST_F(RenderModel, PropertyBlocksOverrideMaterialFloats) {
  auto& a = MakeSprite("a", 0, 0, 0);
  auto& b = MakeSprite("b", 0, 0, 0);
  auto shared = std::make_shared<Material>("Reel");
  shared->SetFloat("_FadeEnable", 0);
  shared->SetFloat("_Speed", 2);
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  // GetFloat tries the renderer's property block, then the material, then the default argument.
  // The block holds _FadeEnable alone, so a reads 1 from it but still gets _Speed from the shared
  // material, while b, which has no block, reads 0.
  MaterialPropertyBlock block;
  block.SetFloat("_FadeEnable", 1);
  a.SetPropertyBlock(block);
  EXPECT_EQ(a.GetFloat("_FadeEnable"), 1);
  EXPECT_EQ(b.GetFloat("_FadeEnable"), 0);
  EXPECT_EQ(a.GetFloat("_Speed"), 2);
  EXPECT_EQ(a.GetFloat("_Missing", -1), -1);
  // An own material copy leaves the shared one alone.
  b.material().SetFloat("_Speed", 5);
  EXPECT_EQ(b.GetFloat("_Speed"), 5);
  EXPECT_EQ(shared->GetFloat("_Speed"), 2);
}

TEST_F(RenderModel, ParticlesEmitMoveAndExpire) {
  auto& ps = GameObject::Create("ps").AddComponent<ParticleSystem>();
  ps.playOnAwake = false;
  ps.emissionRate = 10;
  ps.startLifetime = 0.5f;
  ps.startSpeed = 2;
  ps.shapeAngle = 0;
  ps.duration = 1;
  ps.loop = false;
  // Seven particles at 0.5 s, on top of the steady rate, which gives one for each 0.1 s step.
  ps.bursts = {{0.5f, 7}};
  ps.Play();
  for (int i = 0; i < 4; ++i) ps.Simulate(0.1f);  // 0.4 s: 4 emitted, none expired
  EXPECT_EQ(ps.particleCount(), 4);
  EXPECT_NEAR(ps.particles().front().position.y, 2 * 0.3f, 1e-4);  // emitted at 0.1, straight up
  ps.Simulate(0.1f);                                               // 0.5 s: one more from the rate and the burst of 7
  EXPECT_EQ(ps.particleCount(), 5 + 7);
  ps.Simulate(0.1f);  // the first particle reached its 0.5 s lifetime
  EXPECT_EQ(ps.particleCount(), 5 + 7 - 1 + 1);
  // Ten steps in all make 1.0 s, the full duration. Emission ends there, but particles with
  // lifetime left keep the system alive.
  for (int i = 0; i < 4; ++i) ps.Simulate(0.1f);
  EXPECT_FALSE(ps.isPlaying());  // one cycle, not looping
  EXPECT_TRUE(ps.isAlive());
  ps.Simulate(1.0f);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isAlive());

  // Emit works on a stopped system too, and the cap still holds: ten are asked for and three are
  // made.
  ps.maxParticles = 3;
  ps.Emit(10);
  EXPECT_EQ(ps.particleCount(), 3);
}

TEST_F(RenderModel, ParticleBurstThrowsTemplateCopiesAndRemovesThem) {
  Templates::Register("Test/Coin", [](Scene&) -> GameObject& { return GameObject::Create("Coin"); });
  GameObject& emitter = GameObject::Create("Emitter");
  emitter.transform().SetPosition({1, 2, 0});
  auto& burst = emitter.AddComponent<ParticleBurst>();
  burst.templatePath = "Test/Coin";
  burst.count = 6;
  burst.startSpeed = 4;
  burst.duration = 0.5f;
  // Without acceleration the distance travelled depends on the speed alone, whatever direction a
  // copy is thrown in.
  burst.acceleration = {0, 0, 0};
  burst.Run();
  engine.RunFrames(1);
  EXPECT_EQ(burst.pieceCount(), 6);
  GameObject* coin = engine.Find("Emitter/Coin");
  ASSERT_NE(coin, nullptr);
  // One frame of 1/60 s at speed 4 covers about 0.067 units, measured from the emitter, where the
  // copies start.
  EXPECT_NEAR(glm::length(coin->transform().position() - Vector3(1, 2, 0)), 4.0f / 60.0f, 1e-3);
  engine.Step(0.6);
  EXPECT_FALSE(burst.isPlaying());
  EXPECT_EQ(engine.Find("Emitter/Coin"), nullptr);

  // A path without a registered template must leave the burst stopped, not playing with no copies.
  burst.templatePath = "Test/Missing";
  burst.Run();
  EXPECT_FALSE(burst.isPlaying());
}

// Each burst keeps the acceleration the emitter had when it was run, and its copies move in the
// emitter's space: a scaled emitter scales the whole burst.
TEST_F(RenderModel, ParticleBurstKeepsEachBurstsAccelerationInTheEmittersSpace) {
  Templates::Register("Test/Spark", [](Scene&) -> GameObject& { return GameObject::Create("Spark"); });
  GameObject& emitter = GameObject::Create("Emitter");
  emitter.transform().SetPosition({0, 10, 0});
  // Half scale reveals the space the copies move in: a local drop of 2 is a drop of 1 in the
  // world.
  emitter.transform().SetLocalScale(Vector3(0.5f));
  auto& burst = emitter.AddComponent<ParticleBurst>();
  burst.templatePath = "Test/Spark";
  burst.count = 1;
  burst.startSpeed = 0;
  burst.duration = 10;
  burst.acceleration = {0, -2, 0};
  burst.Run();
  // Looked up before the second Run, which adds another child of the same name.
  GameObject* first = engine.Find("Emitter/Spark");
  ASSERT_NE(first, nullptr);
  burst.acceleration = {0, -8, 0};
  burst.Run();
  engine.Step(1.0);
  ASSERT_EQ(burst.pieceCount(), 2);
  std::vector<float> drops;
  // Relies on children being listed in the order they were added, so drops[0] belongs to the first
  // burst.
  for (Transform* child : emitter.transform().children()) drops.push_back(child->localPosition().y);
  ASSERT_EQ(drops.size(), 2u);
  // Explicit Euler at 60 frames a second: a t^2/2 (1 + 1/n) after n frames of one second.
  const float factor = 0.5f * (1.0f + 1.0f / 60.0f);
  // The factor is about 0.508, so the drops are near -1.02 and -4.07. If both copies followed the
  // latest acceleration, the first would be near -4.07 as well.
  EXPECT_NEAR(drops[0], -2.0f * factor, 0.05f);
  EXPECT_NEAR(drops[1], -8.0f * factor, 0.2f);
  EXPECT_NEAR(first->transform().position().y, 10.0f - 0.5f * 2.0f * factor, 0.05f);
}

// Copies start within the spawn box and, with a spin, turn about their vertical axis.
TEST_F(RenderModel, ParticleBurstSpreadsAndSpinsItsCopies) {
  Templates::Register("Test/Flake", [](Scene&) -> GameObject& { return GameObject::Create("Flake"); });
  GameObject& emitter = GameObject::Create("Emitter");
  auto& burst = emitter.AddComponent<ParticleBurst>();
  burst.templatePath = "Test/Flake";
  // Enough copies for the spread check below: with x spread evenly over -4 to 4, the chance that
  // all 200 stay within 3 is 0.75^200, practically nil.
  burst.count = 200;
  burst.startSpeed = 0;
  burst.acceleration = {0, 0, 0};
  // These are half sizes, so x runs from -4 to 4, and the zero extent pins z to exactly 0.
  burst.spawnExtents = {4, 1, 0};
  burst.spinSpeed = 360;
  burst.Run();
  float widest = 0;
  for (Transform* child : emitter.transform().children()) {
    const Vector3 p = child->localPosition();
    EXPECT_LE(std::abs(p.x), 4.0f);
    EXPECT_LE(std::abs(p.y), 1.0f);
    EXPECT_EQ(p.z, 0.0f);
    widest = std::max(widest, std::abs(p.x));
  }
  EXPECT_GT(widest, 3.0f);
  std::vector<Quaternion> before;
  for (Transform* child : emitter.transform().children()) before.push_back(child->localRotation());
  engine.Step(0.25);
  std::size_t i = 0;
  for (Transform* child : emitter.transform().children()) {
    // Multiplying by the inverse of the earlier rotation leaves just the turn made during the
    // step. Copies are paired by index, so the children must keep their order between the two
    // loops.
    const Quaternion turn = child->localRotation() * glm::inverse(before[i++]);
    // A quaternion and its negative are the same rotation, so a turn of 60 degrees may come back
    // as 300; taking the smaller of the angle and 360 minus it settles that. The expected 45 to 90
    // degrees get one degree of slack at each end.
    const float degrees = glm::degrees(glm::angle(turn));
    // A quarter second at 180 to 360 degrees a second, about y only.
    EXPECT_GE(std::min(degrees, 360.0f - degrees), 44.0f);
    EXPECT_LE(std::min(degrees, 360.0f - degrees), 91.0f);
    EXPECT_NEAR(std::abs(glm::axis(turn).y), 1.0f, 1e-3f);
  }
}
