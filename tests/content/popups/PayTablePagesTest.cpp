#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/popups/PopupLayer.h"
#include "content/popups/PopupTemplates.h"
#include "content/slots/SlotSceneBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/SdlPresenter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/SlotController.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot_ui/lines/LineBehavior.h"
#include "slot_ui/popups/PayLineHelper.h"
#include "slot_ui/popups/PayTableController.h"
#include "slot_ui/popups/PayTableIcon.h"
#include "slot_ui/popups/PayTablePage.h"
#include "slot_ui/popups/SlotGuiController.h"

namespace {

// The line height of the game's fonts, in font sizes.
constexpr float kLineHeight = 1.17f;

Rect CanvasRect(const GameObject& object) { return object.GetComponent<RectTransform>()->canvasRect(); }

bool Inside(const Rect& outer, const Rect& inner) {
  constexpr float kSlack = 0.5f;
  return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
         inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "[" << r.xMin() << ".." << r.xMax() << " x " << r.yMin() << ".." << r.yMax() << "]";
  return out.str();
}

// The height a wrapped text needs in its box, measured by the drawing layer's font engine;
// infinite when one word is wider than the box.
float WrappedHeight(const Text& text, float width) {
  int lines = 0;
  std::istringstream paragraphs(text.text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    std::istringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
      if (text.MeasureWidth(word) > width) return std::numeric_limits<float>::infinity();
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && text.MeasureWidth(longer) > width) {
        ++lines;
        line = word;
      } else {
        line = longer;
      }
    }
    ++lines;
  }
  return static_cast<float>(lines) * static_cast<float>(text.fontSize) * kLineHeight;
}

struct Machine {
  const char* name;
  std::vector<std::string> headings;  // of the pages, in order
  std::string firstPays;              // the first entry's pay lines
};

void PrintTo(const Machine& machine, std::ostream* out) { *out << machine.name; }

// A slot machine scene with the popup layer over it and the pay table open, drawn off-screen
// (the font engine measures the texts).
class PayTablePages : public ::testing::TestWithParam<Machine> {
protected:
  Engine engine;
  std::unique_ptr<SdlPresenter> presenter = SdlPresenter::CreateHeadless(1280, 720);
  Zelto::PayTableController* table = nullptr;

  void SetUp() override {
    Resources::SetRoots({SLOTS_ASSETS_DIR});
    const std::string machine = GetParam().name;
    SceneManager::Register("PayTableScene", [machine](Scene& scene) {
      BuildSlotScene(scene, machine, {});
      AddPopupLayer(scene);
    });
    SceneManager::LoadScene("PayTableScene");
    engine.RunFrames(3);
    Zelto::PopUpsController* window = Zelto::SlotGuiController::Instance()->ShowPopUp(PopupPaths::kPayTable);
    ASSERT_NE(window, nullptr);
    engine.Step(0.6);
    table = window->gameObject().GetComponent<Zelto::PayTableController>();
    ASSERT_NE(table, nullptr);
  }
};

// Every page keeps all it shows inside its area, which lies inside the panel between the title
// and the paging buttons; its entries do not overlap and every text fits its box.
TEST_P(PayTablePages, EveryPageFitsItsPanel) {
  GameObject& window = table->gameObject();
  const Rect panel = CanvasRect(window.transform().Find("panel")->gameObject());
  const Rect pages = CanvasRect(*table->pagesParent);
  const Rect title = CanvasRect(window.transform().Find("panel/title")->gameObject());
  EXPECT_TRUE(Inside(panel, pages)) << Describe(pages) << " in " << Describe(panel);
  EXPECT_FALSE(pages.Overlaps(title));
  for (const char* button : {"panel/prevTabButton", "panel/nextTabButton", "panel/pageNumber"}) {
    EXPECT_FALSE(pages.Overlaps(CanvasRect(window.transform().Find(button)->gameObject()))) << button;
  }

  std::vector<std::string> headings;
  for (std::size_t i = 0; i < table->tabs.size(); ++i) {
    table->SetActiveTab(static_cast<std::int32_t>(i));
    GameObject& page = *table->tabs[i];
    const auto* parts = page.GetComponent<Zelto::PayTablePage>();
    ASSERT_NE(parts, nullptr);
    headings.push_back(parts->heading->text);
    const std::string where = GetParam().name + std::string(" page ") + std::to_string(i + 1);
    for (Graphic* graphic : page.GetComponentsInChildren<Graphic>()) {
      const GameObject& shown = graphic->gameObject();
      const Rect rect = graphic->rectTransform().canvasRect();
      EXPECT_TRUE(Inside(pages, rect)) << where << ": " << shown.name() << " " << Describe(rect);
      if (const auto* text = dynamic_cast<const Text*>(graphic)) {
        EXPECT_LE(WrappedHeight(*text, rect.width), rect.height + 1.0f) << where << ": " << text->text;
      }
    }
    std::vector<Rect> entries;
    for (Transform* entry : parts->body->transform().children()) entries.push_back(CanvasRect(entry->gameObject()));
    ASSERT_FALSE(entries.empty()) << where;
    const Rect heading = parts->heading->rectTransform().canvasRect();
    for (const Rect& entry : entries) EXPECT_FALSE(entry.Overlaps(heading)) << where << ": " << Describe(entry);
    for (std::size_t a = 0; a < entries.size(); ++a) {
      for (std::size_t b = a + 1; b < entries.size(); ++b) {
        EXPECT_FALSE(entries[a].Overlaps(entries[b])) << where << ": entries " << a << " and " << b;
      }
    }
  }
  EXPECT_EQ(headings, GetParam().headings);
  const auto icons = window.GetComponentsInChildren<Zelto::PayTableIcon>(true);
  ASSERT_FALSE(icons.empty());
  EXPECT_EQ(icons.front()->iconText->text, GetParam().firstPays);
}

// A line picture has one column of cells per reel with one cell per row of that reel, every
// column centred on the same middle line, as the reels stand; a machine that plays all its ways
// shows one picture of its window instead of one per line. Pictures follow the line numbers.
TEST_P(PayTablePages, LinePicturesShowTheReelsShape) {
  const Zelto::SlotController* machine = Zelto::SlotController::Instance();
  ASSERT_NE(machine, nullptr);
  const auto pictures = table->gameObject().GetComponentsInChildren<Zelto::PayLineHelper>(true);
  const auto lines = SceneManager::GetActiveScene().FindObjectsOfType<Zelto::LineBehavior>();
  EXPECT_EQ(pictures.size(), GetParam().headings[1].find("WAYS") != std::string::npos ? 1u : lines.size());
  std::vector<std::string> numbers;  // as the pictures follow each other
  for (const Zelto::PayLineHelper* picture : pictures) {
    std::map<int, std::vector<float>> columns;  // cell heights by column position
    for (Image* cell : picture->cellsArea->GetComponentsInChildren<Image>(true)) {
      const Vector2 centre = cell->rectTransform().anchoredPosition;
      columns[static_cast<int>(std::lround(centre.x))].push_back(centre.y);
    }
    ASSERT_EQ(columns.size(), machine->slotGroupsBeh.size());
    if (lines.size() == pictures.size() && picture->numberText) numbers.push_back(picture->numberText->text);
    std::size_t reel = 0;
    for (const auto& [x, heights] : columns) {
      EXPECT_EQ(heights.size(), machine->slotGroupsBeh[reel++]->RayCasters().size()) << GetParam().name;
      const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
      EXPECT_NEAR(*low + *high, 0.0f, 0.01f) << GetParam().name << " column " << x;
    }
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], std::to_string(i + 1)) << GetParam().name;
}

const std::string kPays = "SYMBOL PAYS PER LINE BET";
INSTANTIATE_TEST_SUITE_P(
    SevenMachines, PayTablePages,
    ::testing::Values(
        Machine{"Slot_3X3", {kPays, "PAY LINES", "HOW TO PLAY"}, "x2  1\nx3  9"},
        Machine{"Slot_3X3_Bonusgame", {kPays, "PAY LINES", "HOW TO PLAY"}, "x2  2\nx3  16"},
        Machine{"Slot_3X5", {kPays + "  1/2", kPays + "  2/2", "PAY LINES", "HOW TO PLAY"}, "x3  11\nx4  33\nx5  111"},
        Machine{"Slot_3X5All", {kPays, "243 WAYS TO WIN", "HOW TO PLAY"}, "x3  11\nx4  22\nx5  54"},
        Machine{"Slot_3X5Jackpot", {kPays, "PAY LINES", "HOW TO PLAY"}, "x3  6\nx4  19\nx5  63"},
        Machine{"Slot_4X5", {kPays + "  1/2", kPays + "  2/2", "PAY LINES", "HOW TO PLAY"}, "x3  16\nx4  39\nx5  118"},
        Machine{"Slot_12321", {kPays, "PAY LINES", "HOW TO PLAY"}, "x2  2\nx3  8\nx4  21\nx5  64"}),
    [](const ::testing::TestParamInfo<Machine>& param) { return std::string(param.param.name); });

}  // namespace
