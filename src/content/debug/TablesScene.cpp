/*
 * Assembles a scene with its own tables, viewer and console, plus a canvas holding one button. The
 * button acts on the StoreTest component, which therefore has to exist before the button is made;
 * the click handler keeps only a Ref to it.
 */
#include "content/debug/TablesScene.h"

#include "debug/Console.h"
#include "debug/DisplayTables.h"
#include "debug/StoreTest.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tables/Tables.h"

namespace {

constexpr Color kButtonColor{0.22f, 0.36f, 0.6f, 0.95f};
constexpr Color kCaptionColor{1.0f, 1.0f, 1.0f, 1.0f};

// A button in the canvas's lower right corner that clears the console.
void AddClearConsoleButton(Scene& scene, Transform& canvas, StoreTest& store) {
  GameObject& object = scene.CreateGameObject("ShowConsoleButton");
  object.transform().SetParent(&canvas, false);
  // Measured from the canvas's lower right corner. With the pivot in the middle, -170 + 300 / 2
  // leaves 20 units to the right edge, and 60 - 80 / 2 leaves 20 to the bottom.
  object.AddComponent<RectTransform>().SetAnchoredRect({1.0f, 0.0f}, {-170.0f, 60.0f}, {300.0f, 80.0f});
  object.AddComponent<Image>().color = kButtonColor;
  // The handler captures a Ref rather than the reference, and looks it up on each click, so a
  // click after the StoreTest is gone does nothing.
  Ref<StoreTest> target = &store;
  object.AddComponent<Button>().onClick.Add([target] {
    if (StoreTest* clearer = target.get()) clearer->ShowConsole();
  });

  GameObject& label = scene.CreateGameObject("Text");
  label.transform().SetParent(&object.transform(), false);
  // Stretched over the button, so the caption stays centred on it if the button's size changes.
  label.AddComponent<RectTransform>().SetAnchorsStretch();
  Text& caption = label.AddComponent<Text>();
  caption.text = "Clear console";
  caption.fontSize = 32;
  caption.color = kCaptionColor;
  caption.alignment = TextAnchor::MiddleCenter;
}

}  // namespace

void BuildTablesScene(Scene& scene) {
  // The first Tables component of the process loads the data; a later one removes itself.
  scene.CreateGameObject("Tables").AddComponent<Tables>();
  scene.CreateGameObject("DisplayTables").AddComponent<DisplayTables>();
  // DebugTools searches the active scene for a Console and a DisplayTables; finding these two
  // makes it disable its own copies here.
  scene.CreateGameObject("Console").AddComponent<Console>();

  GameObject& canvas = scene.CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().SetAnchorsStretch();
  scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();
  StoreTest& store = scene.CreateGameObject("StoreTest").AddComponent<StoreTest>();
  AddClearConsoleButton(scene, canvas.transform(), store);
}
