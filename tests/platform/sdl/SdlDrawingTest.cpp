/*
 * Draws small scenes through a headless SDL presenter and checks the pixels read back: sprite
 * order, tint and foreshortening, viewports, canvases, filled images, text caching, screenshots
 * and drawing on read. Tests build a scene with MakeCamera and MakeSprite or put a canvas together
 * by hand, then Frame renders it and returns a copy of the picture for At, CountMatching and
 * PaintedRows to inspect. Many tests then change an object through its reference and render again
 * to compare. World y points up while pixel rows count down, so a higher object has a smaller row.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/fs/ScratchDir.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlPresenter.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// A pixel without its alpha. The equality and stream operators let EXPECT_EQ compare two of them
// and print both on failure.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kBlack{0, 0, 0, 1};

// Headless 200x200 frame; the camera at z=-10 sees 2x2 world units, so 100 pixels per unit.
class SdlDrawing : public ::testing::Test {
protected:
  void SetUp() override {
    presenter = SdlPresenter::CreateHeadless(200, 200);
    ASSERT_NE(presenter, nullptr);
    engine.SetPresenter(presenter.get());
    // Opaque white, so a renderer's colour comes out unchanged as a plain square. It is one world
    // unit across, which is 100 pixels here: centred, it covers 50 to 150 both ways.
    white = Sprite::Create(Pixels{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255)});
  }
  // The engine keeps a plain pointer, and the presenter, declared after the engine, is destroyed
  // before it. Detaching first leaves no dangling pointer in between.
  void TearDown() override { engine.SetPresenter(nullptr); }

  Camera& MakeCamera(const char* name, Color sky) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition({0, 0, -10});
    auto& c = o.AddComponent<Camera>();
    c.orthographicSize = 1;
    c.backgroundColor = sky;
    return c;
  }
  SpriteRenderer& MakeSprite(const char* name, Color color, Vector3 position = {0, 0, 0}) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(position);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = white;
    r.color = color;
    return r;
  }
  Pixels Frame() {
    presenter->Render();
    Pixels p;
    EXPECT_TRUE(presenter->ReadPixels(p));
    return p;
  }
  static Rgb At(const Pixels& p, int x, int y) {
    // Rows are packed without padding at four bytes a pixel: (100, 100) in a 200-wide frame starts
    // at (100 * 200 + 100) * 4 = 80400.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]};
  }
  static int CountMatching(const Pixels& p, Rgb c) {
    int n = 0;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) n += At(p, x, y) == c ? 1 : 0;
    }
    return n;
  }
  // Rows in column x whose pixel is not the background colour.
  static int PaintedRows(const Pixels& p, int x, Rgb background) {
    int n = 0;
    for (int y = 0; y < p.height; ++y) n += At(p, x, y) == background ? 0 : 1;
    return n;
  }

  Engine engine;
  std::unique_ptr<SdlPresenter> presenter;
  Sprite white;
};
}  // namespace

TEST_F(SdlDrawing, OverlapsResolveByLayerThenOrderThenDepth) {
  struct Case {
    int redLayer, redOrder;
    float redZ;
    int blueLayer, blueOrder;
    float blueZ;
    Rgb expected;
  };
  // Both squares share one centre, so pixel (100, 100) has the colour of the one drawn last. The
  // camera looks from z = -10 towards larger z, so the smaller z is nearer: in the third row blue
  // at 0 covers red at 5.
  const Case cases[] = {
      {1, 0, 0, 0, 50, -5, {255, 0, 0}},  // layer beats order and depth
      {0, 2, 5, 0, 1, -5, {255, 0, 0}},   // order beats depth
      {0, 0, 5, 0, 0, 0, {0, 0, 255}},    // same layer and order: the nearer draws on top
      {0, 0, -1, 0, 0, 3, {255, 0, 0}},
  };
  MakeCamera("Camera", kBlack);
  auto& red = MakeSprite("red", kRed);
  auto& blue = MakeSprite("blue", kBlue);
  for (const Case& c : cases) {
    // The two sprites are reused for every row, so layer, order and depth are all set again; a
    // value left over from the row before would decide the wrong winner.
    red.sortingLayerID = c.redLayer;
    red.sortingOrder = c.redOrder;
    red.transform().SetPosition({0, 0, c.redZ});
    blue.sortingLayerID = c.blueLayer;
    blue.sortingOrder = c.blueOrder;
    blue.transform().SetPosition({0, 0, c.blueZ});
    EXPECT_EQ(At(Frame(), 100, 100), c.expected) << c.redLayer << " " << c.redOrder << " " << c.redZ;
  }
}

TEST_F(SdlDrawing, ColourMultipliesAndAlphaBlends) {
  MakeCamera("Camera", kBlack);
  MakeSprite("half", {1, 0.5f, 0, 0.5f});
  const Rgb c = At(Frame(), 100, 100);
  // Half alpha over black halves each tinted channel: red 255 * 0.5 is about 128, green 255 * 0.5
  // * 0.5 about 64. The margin of 2 allows for rounding.
  EXPECT_NEAR(c.r, 128, 2);
  EXPECT_NEAR(c.g, 64, 2);
  EXPECT_EQ(c.b, 0);
}

TEST_F(SdlDrawing, SpriteTippedAboutXForeshortensAndItsBackIsNotDrawn) {
  MakeCamera("Camera", kBlack);
  auto& s = MakeSprite("tile", kRed);
  EXPECT_NEAR(PaintedRows(Frame(), 100, {0, 0, 0}), 100, 1);
  s.transform().SetLocalEulerAngles({60, 0, 0});
  EXPECT_NEAR(PaintedRows(Frame(), 100, {0, 0, 0}), 50, 1);  // cos 60 = 0.5
  // Half a turn about y points the sprite's back at the camera, so not one red pixel may remain.
  s.transform().SetLocalEulerAngles({0, 180, 0});
  EXPECT_EQ(CountMatching(Frame(), {255, 0, 0}), 0);
}

TEST_F(SdlDrawing, TwoCamerasSplitTheScreenByViewport) {
  Camera& left = MakeCamera("Left", {0, 1, 0, 1});
  // The rect is x, y, width and height as fractions of the screen: the left view takes columns 0
  // to 99 with its centre at 50, the right one columns 100 to 199 with its centre at 150.
  left.rect = {0, 0, 0.5f, 1};
  Camera& right = MakeCamera("Right", {0, 0, 1, 1});
  right.rect = {0.5f, 0, 0.5f, 1};
  right.depth = 1;
  auto& tile = MakeSprite("tile", kRed);
  tile.transform().SetLocalScale({0.2f, 0.2f, 1});  // 20 pixels across, in the middle of each view
  const Pixels p = Frame();
  EXPECT_EQ(At(p, 10, 10), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(p, 190, 10), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(p, 50, 100), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(p, 150, 100), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(p, 100, 100), (Rgb{0, 0, 255}));  // the right view's sky: no sprite at the seam
}

// A canvas drawn through the left camera: over that camera's world, inside its viewport, under
// what a later camera draws; an overlay over everything once its camera is off.
TEST_F(SdlDrawing, ACanvasGivenACameraDrawsInItsViewportBeforeLaterCameras) {
  Camera& left = MakeCamera("Left", {0, 1, 0, 1});
  left.rect = {0, 0, 0.5f, 1};
  Camera& front = MakeCamera("Front", kBlack);
  front.depth = 1;
  // This camera covers the whole screen and draws last; clearing would wipe out the left view and
  // its canvas.
  front.clearFlags = CameraClearFlags::Nothing;
  const int frontLayer = RenderLayer::Register("DrawingTestFront");
  front.cullingMask = RenderLayer::Mask(frontLayer);
  // The two masks are complements, so the sprite on the front layer is drawn by the front camera
  // alone and the other sprite by the left camera alone.
  left.cullingMask = RenderLayer::kEverything & ~front.cullingMask;
  // The left view has its centre at pixel (50, 100), the front one at (100, 100).
  auto& onLeft = MakeSprite("onLeft", kRed, {0, 0.5f, 0});  // at (50, 50)
  onLeft.transform().SetLocalScale({0.2f, 0.2f, 1});
  // Half a unit left of and below the front view's centre is (100 - 50, 100 + 50), which falls
  // inside the left viewport, where it can be seen to cover the panel.
  auto& inFront = MakeSprite("inFront", kRed, {-0.5f, -0.5f, 0});  // at (50, 150)
  inFront.transform().SetLocalScale({0.2f, 0.2f, 1});
  inFront.gameObject().SetLayer(frontLayer);

  GameObject& root = GameObject::Create("Canvas");
  auto& canvas = root.AddComponent<Canvas>();
  canvas.worldCamera = left;
  auto& panel = GameObject::Create("Panel").AddComponent<Image>();
  panel.transform().SetParent(&root.transform(), false);
  // An anchor of 2 makes the panel twice as wide as its canvas: 200 pixels in a 100-pixel
  // viewport. Without clipping it would reach pixel (150, 100), checked below.
  panel.rectTransform().SetAnchorsStretch({0, 0}, {2, 1});  // reaches past the viewport's right edge
  panel.color = kBlue;

  const Pixels drawn = Frame();
  EXPECT_EQ(At(drawn, 50, 50), (Rgb{0, 0, 255}));   // over the left camera's sprite
  EXPECT_EQ(At(drawn, 50, 150), (Rgb{255, 0, 0}));  // under the later camera's
  EXPECT_EQ(At(drawn, 20, 100), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(drawn, 150, 100), (Rgb{0, 0, 0}));                           // clipped to the viewport
  // The front sprite is 0.2 units or 20 pixels wide, so 20000 - 400 = 19600 blue pixels are
  // expected, with 60 to spare for edges.
  EXPECT_NEAR(CountMatching(drawn, {0, 0, 255}), 100 * 200 - 20 * 20, 60);  // the left half but the front sprite

  left.SetEnabled(false);
  const Pixels overlay = Frame();
  EXPECT_EQ(At(overlay, 50, 150), (Rgb{0, 0, 255}));   // over every camera now
  EXPECT_EQ(At(overlay, 150, 100), (Rgb{0, 0, 255}));  // and laid out over the whole screen
}

TEST_F(SdlDrawing, FilledImageShowsItsQuarter) {
  GameObject& root = GameObject::Create("Canvas");
  auto& canvas = root.AddComponent<Canvas>();
  // One canvas unit is one pixel in this mode, so the 100x100 image has 10000 pixels when full and
  // 2500 at a fill of 0.25.
  canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
  GameObject& o = GameObject::Create("Fill");
  o.transform().SetParent(&root.transform(), false);
  auto& image = o.AddComponent<Image>();
  image.rectTransform().SetAnchoredRect({0.5f, 0.5f}, {0, 0}, {100, 100});
  image.color = {0, 1, 0, 1};
  image.type = ImageType::Filled;
  // Each method shows the same share of the rectangle in a different shape, so one expected area
  // serves all three; the margin takes up edge pixels.
  for (FillMethod method : {FillMethod::Radial360, FillMethod::Horizontal, FillMethod::Vertical}) {
    image.fillMethod = method;
    image.fillAmount = 0.25f;
    EXPECT_NEAR(CountMatching(Frame(), {0, 255, 0}), 2500, 120) << static_cast<int>(method);
  }
  image.fillAmount = 1;
  EXPECT_NEAR(CountMatching(Frame(), {0, 255, 0}), 10000, 120);
}

TEST_F(SdlDrawing, LaterSiblingsDrawOnTopOfEarlierOnes) {
  GameObject& root = GameObject::Create("Canvas");
  root.AddComponent<Canvas>().scaleMode = CanvasScaleMode::ConstantPixelSize;
  for (const auto& [name, color] : {std::pair{"Back", kRed}, std::pair{"Front", kBlue}}) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetParent(&root.transform(), false);
    auto& image = o.AddComponent<Image>();
    image.color = color;
    image.rectTransform().SetAnchoredRect({0.5f, 0.5f}, {0, 0}, {50, 50});
  }
  EXPECT_EQ(At(Frame(), 100, 100), (Rgb{0, 0, 255}));
  // Back is the first child. Moved to the end, it is drawn last and its red covers the blue.
  root.transform().GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(At(Frame(), 100, 100), (Rgb{255, 0, 0}));
}

TEST_F(SdlDrawing, UnchangedTextIsRenderedOnce) {
  GameObject& root = GameObject::Create("Canvas");
  root.AddComponent<Canvas>();
  GameObject& o = GameObject::Create("Label");
  o.transform().SetParent(&root.transform(), false);
  auto& text = o.AddComponent<Text>();
  text.rectTransform().SetAnchoredRect({0.5f, 0.5f}, {0, 0}, {1600, 300});
  text.text = "WIN 1,000";
  text.fontSize = 120;
  text.alignment = TextAnchor::MiddleCenter;
  const Pixels first = Frame();
  EXPECT_GT(CountMatching(first, {255, 255, 255}), 50);
  // The baseline is taken after the first frame, so the checks below count only the renders that
  // later frames add.
  const int rendered = presenter->texts().renderCount();
  Frame();
  Frame();
  EXPECT_EQ(presenter->texts().renderCount(), rendered);
  EXPECT_GE(presenter->texts().hitCount(), 2);
  text.color.a = 0.5f;  // a fade reuses the texture
  Frame();
  EXPECT_EQ(presenter->texts().renderCount(), rendered);
  // A different string needs a texture of its own, so exactly one render is added.
  text.text = "WIN 2,000";
  Frame();
  EXPECT_EQ(presenter->texts().renderCount(), rendered + 1);
}

TEST_F(SdlDrawing, TextCacheEvictsTheLeastRecentlyUsed) {
  // A separate cache with room for two entries, so the third distinct key has to push one out.
  SdlTextCache cache(presenter->renderer(), 2);
  const auto key = [](const char* s) { return TextKey{std::string(kDefaultFontPath), 20, FontStyle::Normal, s}; };
  ASSERT_NE(cache.Get(key("a")).texture, nullptr);
  cache.Get(key("b"));
  cache.Get(key("a"));  // now b is the oldest
  cache.Get(key("c"));
  EXPECT_EQ(cache.size(), 2u);
  // One render each for a, b and c; the second request for a was a hit, and it also made a newer
  // than b.
  EXPECT_EQ(cache.renderCount(), 3);
  cache.Get(key("a"));
  EXPECT_EQ(cache.renderCount(), 3);
  // b was dropped when c came in, so asking for it again costs a fourth render.
  cache.Get(key("b"));
  EXPECT_EQ(cache.renderCount(), 4);
  // A font that cannot be loaded gives a null texture, which callers must expect.
  EXPECT_EQ(cache.Get(TextKey{"/no/such/font.ttf", 20, FontStyle::Normal, "x"}).texture, nullptr);
}

TEST_F(SdlDrawing, ScreenshotWritesThePngOfTheFrame) {
  MakeCamera("Camera", kBlue);
  engine.RunFrames(1);
  const ScratchDir scratch;
  const std::filesystem::path file = scratch / "shot.png";
  ASSERT_TRUE(presenter->Screenshot(file.string()));
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 200);
  EXPECT_EQ(loaded->h, 200);
  SDL_FreeSurface(loaded);
  // A directory that does not exist makes the save return false.
  EXPECT_FALSE(presenter->Screenshot("/no/such/dir/shot.png"));
}

// Frames are drawn only when read, and a read shows the frame as it is now, drawn alike.
TEST_F(SdlDrawing, DrawOnReadReadsTheCurrentFrame) {
  MakeCamera("Camera", kBlack);
  SpriteRenderer& sprite = MakeSprite("moving", kRed);
  const Pixels drawnEachFrame = Frame();
  presenter->SetDrawOnRead(true);
  sprite.color = kBlue;
  // The sprite turned blue after the last picture was drawn. If the read below handed back that
  // old picture, the centre would still be red.
  engine.RunFrames(3);
  Pixels current;
  ASSERT_TRUE(presenter->ReadPixels(current));
  EXPECT_EQ(At(current, 100, 100), (Rgb{0, 0, 255}));
  sprite.color = kRed;
  // With the sprite red again, the frame must match byte for byte the one drawn before the mode
  // was switched.
  EXPECT_EQ(Frame().rgba, drawnEachFrame.rgba);
}
