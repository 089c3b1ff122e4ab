/*
 * Checks UI layout and image geometry in numbers. A Canvas maps the screen, or the viewport of its
 * camera, to canvas units through a scale factor. RectTransforms below it resolve anchors, pivot
 * and scale into rectangles in those units, with y up, and screenRect turns them into pixels, with
 * y down. Image::BuildMesh is tested apart from that chain: it is handed a rectangle directly, and
 * the tests measure the triangles it makes. The screen size is static, so the fixture sets it
 * before each test and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.width, w, 1e-3);
  EXPECT_NEAR(r.height, h, 1e-3);
}

// Twice the summed area of the mesh's triangles, so a fill's coverage can be checked exactly.
float MeshArea(const Mesh2D& m) {
  // Half of each absolute cross product is one triangle's area, so the result is the covered area
  // itself. Winding does not matter, and overlapping triangles count twice.
  float area = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vector2 a = m.vertices[static_cast<size_t>(m.indices[i])].position;
    const Vector2 b = m.vertices[static_cast<size_t>(m.indices[i + 1])].position;
    const Vector2 c = m.vertices[static_cast<size_t>(m.indices[i + 2])].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

class UiLayout : public ::testing::Test {
protected:
  void SetUp() override { Screen::SetSize(1280, 720); }
  void TearDown() override { Screen::SetSize(1280, 720); }
  Engine engine;
};
}  // namespace

TEST_F(UiLayout, CanvasScaleFollowsTheScreen) {
  struct Case {
    int w, h;
    CanvasScaleMode mode;
    float match;
    float expected;
  };
  // The expected values follow from a 1920x1080 reference. Matching blends the width and height
  // ratios as powers: at 1920x540 they are 1 and 0.5, so a match of 0.5 gives 1^0.5 * 0.5^0.5,
  // about 0.707. Fit takes the smaller ratio.
  const Case cases[] = {
      {1920, 1080, CanvasScaleMode::MatchWidthOrHeight, 0.5f, 1.0f},
      {1280, 720, CanvasScaleMode::MatchWidthOrHeight, 0.5f, 2.0f / 3.0f},
      {1920, 540, CanvasScaleMode::MatchWidthOrHeight, 0.0f, 1.0f},  // follows the width
      {1920, 540, CanvasScaleMode::MatchWidthOrHeight, 1.0f, 0.5f},  // follows the height
      {1920, 540, CanvasScaleMode::MatchWidthOrHeight, 0.5f, std::sqrt(0.5f)},
      {1920, 540, CanvasScaleMode::Fit, 0.5f, 0.5f},
      {800, 600, CanvasScaleMode::ConstantPixelSize, 0.5f, 1.0f},
  };
  auto& canvas = GameObject::Create("Canvas").AddComponent<Canvas>();
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    canvas.scaleMode = c.mode;
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-4) << c.w << "x" << c.h;
    // Whatever the scale, the canvas has to span the screen's width: at a scale of 0.5, 1920
    // pixels are 3840 units.
    EXPECT_NEAR(canvas.size().x * canvas.scaleFactor(), static_cast<float>(c.w), 1e-2);
  }
}

// Given a camera, a canvas lays out over the camera's viewport, and is an overlay over the whole
// screen again while that camera draws nothing or is gone.
TEST_F(UiLayout, ACanvasGivenACameraLaysOutOverTheCamerasViewport) {
  Screen::SetSize(1280, 720);
  GameObject& cameraObject = GameObject::Create("UiCamera");
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.rect = {0.5f, 0.25f, 0.5f, 0.5f};  // 640x360 pixels, from (640, 180) down
  GameObject& root = GameObject::Create("Canvas");
  auto& canvas = root.AddComponent<Canvas>();
  root.AddComponent<RectTransform>().SetAnchorsStretch();
  GameObject& panel = GameObject::Create("Panel");
  panel.transform().SetParent(&root.transform(), false);
  auto& panelRect = panel.AddComponent<RectTransform>();
  panelRect.SetAnchorsStretch();

  EXPECT_EQ(canvas.drawingCamera(), nullptr);  // an overlay until it is given one
  ExpectRect(panelRect.screenRect(), 0, 0, 1280, 720);
  canvas.worldCamera = camera;
  ASSERT_EQ(canvas.drawingCamera(), &camera);
  ExpectRect(canvas.pixelRect(), 640, 180, 640, 360);
  EXPECT_NEAR(canvas.scaleFactor(), 1.0f / 3.0f, 1e-5);  // 640/1920 and 360/1080
  ExpectRect(panelRect.screenRect(), 640, 180, 640, 360);
  // Canvas y runs up from the bottom edge while screen y runs down. The viewport covers rows 180
  // to 540, so canvas y = 0 is row 540.
  const Vector2 bottomLeft = canvas.CanvasToScreen({0, 0});
  EXPECT_NEAR(bottomLeft.x, 640, 1e-3);
  EXPECT_NEAR(bottomLeft.y, 540, 1e-3);
  // At a scale of 1/3 a pixel is three units: (960 - 640) * 3 = 960 and (540 - 360) * 3 = 540.
  const Vector2 back = canvas.ScreenToCanvas({960, 360});
  EXPECT_NEAR(back.x, 960, 1e-3);  // the viewport's centre is the canvas' centre
  EXPECT_NEAR(back.y, 540, 1e-3);

  struct Case {
    const char* what;
    void (*change)(Camera&);
    void (*undo)(Camera&);
  };
  // Each change has its undo, so every case starts from a camera that draws. No frame runs in
  // between: the canvas must judge the camera's state at the moment it is asked.
  const Case cases[] = {
      {"disabled", [](Camera& c) { c.SetEnabled(false); }, [](Camera& c) { c.SetEnabled(true); }},
      {"inactive", [](Camera& c) { c.gameObject().SetActive(false); },
       [](Camera& c) { c.gameObject().SetActive(true); }},
      {"empty viewport", [](Camera& c) { c.rect.width = 0; }, [](Camera& c) { c.rect.width = 0.5f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(camera);
    EXPECT_EQ(canvas.drawingCamera(), nullptr);
    ExpectRect(panelRect.screenRect(), 0, 0, 1280, 720);
    c.undo(camera);
    ExpectRect(panelRect.screenRect(), 640, 180, 640, 360);
  }
  // The camera reference must not be used after this; the canvas has to notice the loss by itself.
  DestroyImmediate(cameraObject);
  EXPECT_EQ(canvas.drawingCamera(), nullptr);
  ExpectRect(panelRect.screenRect(), 0, 0, 1280, 720);
}

// Canvases of a camera draw with it, in camera order, before every overlay; by sortingOrder
// within each.
TEST_F(UiLayout, CanvasesDrawWithTheirCamerasThenTheOverlays) {
  GameObject& backObject = GameObject::Create("Back");
  Camera& back = backObject.AddComponent<Camera>();
  GameObject& frontObject = GameObject::Create("Front");
  Camera& front = frontObject.AddComponent<Camera>();
  front.depth = 1;
  struct Made {
    const char* name;
    Camera* camera;
    int order;
  };
  // Both cameras and overlays are mixed up here. back10 has to precede front0 although 10 is
  // greater than 0, since the camera is compared first, and the overlays come last despite their
  // negative orders.
  const Made made[] = {
      {"overlay-5", nullptr, -5}, {"front0", &front, 0}, {"back10", &back, 10},
      {"overlay-9", nullptr, -9}, {"back3", &back, 3},
  };
  for (const Made& m : made) {
    auto& canvas = GameObject::Create(m.name).AddComponent<Canvas>();
    canvas.sortingOrder = m.order;
    canvas.worldCamera = m.camera;
  }
  std::vector<std::string> names;
  for (const Canvas* c : Canvas::ActiveRootCanvases()) names.push_back(c->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"back3", "back10", "front0", "overlay-9", "overlay-5"}));
}

TEST_F(UiLayout, AnchorsPivotAndScalePlaceChildrenInsideParents) {
  // At the reference size the scale is 1, so canvas units and pixels differ just in the direction
  // of y.
  Screen::SetSize(1920, 1080);
  GameObject& root = GameObject::Create("Canvas");
  root.AddComponent<Canvas>();
  GameObject& panel = GameObject::Create("Panel");
  panel.transform().SetParent(&root.transform(), false);
  auto& panelRect = panel.AddComponent<RectTransform>();
  // The canvas centre (960, 540) plus the offset (100, 0) puts the pivot at (1060, 540), and a
  // 400x200 panel centred there starts at (860, 440).
  panelRect.SetAnchoredRect({0.5f, 0.5f}, {100, 0}, {400, 200});
  GameObject& bar = GameObject::Create("Bar");
  bar.transform().SetParent(&panel.transform(), false);
  auto& barRect = bar.AddComponent<RectTransform>();
  // The anchors span the parent's top edge, so sizeDelta.x is added to the parent's width, 400 -
  // 20 = 380, while sizeDelta.y is the height itself.
  barRect.anchorMin = {0, 1};
  barRect.anchorMax = {1, 1};
  barRect.pivot = {0.5f, 1};
  barRect.sizeDelta = {-20, 50};  // 10 in from each side, 50 tall, hanging from the top edge

  ExpectRect(panelRect.canvasRect(), 860, 440, 400, 200);
  ExpectRect(barRect.canvasRect(), 870, 590, 380, 50);
  ExpectRect(barRect.screenRect(), 870, 1080 - 640, 380, 50);
  // This rectangle is relative to the bar's own pivot in the middle of its top edge, hence -190
  // and -50.
  ExpectRect(barRect.rect(), -190, -50, 380, 50);

  // Scaling the panel about its pivot (its centre, 1060,540) pulls the child along.
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(panelRect.canvasRect(), 960, 490, 200, 100);
  // Distances from the panel's pivot halve: the left edge goes from -190 to -95, giving 965, and
  // the bottom edge from 50 to 25, giving 565.
  ExpectRect(barRect.canvasRect(), 965, 565, 190, 25);
  // The bar now spans canvas heights 565 to 590, so 570 is inside it and 560 just below.
  EXPECT_TRUE(barRect.ContainsScreenPoint({1000, 1080 - 570}));
  EXPECT_FALSE(barRect.ContainsScreenPoint({1000, 1080 - 560}));
}

TEST_F(UiLayout, FilledImagesCoverExactlyTheirFillAmount) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
  };
  const Case cases[] = {
      {FillMethod::Radial360, 0, true, 0.25f},  {FillMethod::Radial360, 2, false, 0.25f},
      {FillMethod::Radial360, 1, true, 0.1f},   {FillMethod::Radial360, 3, true, 0.6f},
      {FillMethod::Radial360, 0, true, 0.999f}, {FillMethod::Horizontal, 0, true, 0.25f},
      {FillMethod::Horizontal, 1, true, 0.7f},  {FillMethod::Vertical, 1, true, 0.25f},
      {FillMethod::Radial360, 0, true, 0.0f},
  };
  auto& image = GameObject::Create("Image").AddComponent<Image>();
  image.type = ImageType::Filled;
  const Rect rect{10, 20, 300, 100};
  // One mesh serves all cases, so BuildMesh has to replace its contents; appending would add
  // earlier areas to each measurement.
  Mesh2D mesh;
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    image.BuildMesh(rect, {1, 1, 1, 1}, mesh);
    // Area must go with the amount even where a radial sweep ends between quarters: 0.1 of 300x100
    // is 3000. Equal angles of a rectangle do not cover equal areas, so a sweep by plain angle
    // would miss this.
    EXPECT_NEAR(MeshArea(mesh), c.amount * 300 * 100, 1.0f) << static_cast<int>(c.method) << " " << c.amount;
  }
}

TEST_F(UiLayout, RadialQuarterFromTheBottomSweepsTowardsTheLeft) {
  auto& image = GameObject::Create("Image").AddComponent<Image>();
  image.type = ImageType::Filled;
  image.fillAmount = 0.25f;
  Mesh2D mesh;
  // Method, origin and direction keep their defaults, so this also holds those to a clockwise
  // radial fill from the bottom.
  image.BuildMesh({0, 0, 100, 100}, {1, 1, 1, 1}, mesh);
  for (const Mesh2D::Vertex& v : mesh.vertices) {
    EXPECT_LE(v.position.x, 50.0f + 1e-3f);  // clockwise from 6 o'clock covers the lower left
    EXPECT_LE(v.position.y, 50.0f + 1e-3f);
  }
}

TEST_F(UiLayout, SlicedImagesKeepTheirBorders) {
  Pixels px{30, 30, std::vector<std::uint8_t>(30 * 30 * 4, 255)};
  auto& image = GameObject::Create("Image").AddComponent<Image>();
  image.sprite = Sprite::Create(px, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  image.type = ImageType::Sliced;
  Mesh2D mesh;
  image.BuildMesh({0, 0, 200, 100}, {1, 1, 1, 1}, mesh);
  // A three by three grid of quads, each with two triangles and so six indices.
  ASSERT_EQ(mesh.indices.size(), 9u * 6u);
  // The smallest x beyond the left edge is the first inner grid line. Stretching the whole image
  // evenly would put it at 200 / 3, about 67.
  float minInnerX = 1e9f;
  for (const Mesh2D::Vertex& v : mesh.vertices) {
    if (v.position.x > 0) minInnerX = std::min(minInnerX, v.position.x);
  }
  EXPECT_NEAR(minInnerX, 10.0f, 1e-3);  // the left border stays 10 units wide
  EXPECT_NEAR(MeshArea(mesh), 200 * 100, 1e-1);
}
