/*
 * Owns the ordered list of pay lines and decides which are selected. Start optionally generates
 * the lines, then collects, prepares and selects them; this order matters, because selecting a
 * line burns dots that InitStart has to make first. Later changes go through each line's Select or
 * DeSelect, after which the selected count is updated and forwarded to the SlotPlayer.
 */
#include "slot_ui/lines/LinesController.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "slot/SlotController.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/lines/LineBehavior.h"

namespace Zelto {

SlotPlayer* LinesController::SP() const { return SlotPlayer::Instance(); }

void LinesController::Start() {
  if (createAllPossibleLines) CreateAllPossibleLines();
  CollectLines();
  for (const Ref<LineBehavior>& line : lines) {
    if (line) line->InitStart(*this, createAllPossibleLines);
  }
  if (selectAllLines) {
    SelectAllLines(burnLinesAtStart);
  } else {
    SelectFirstLine(burnLinesAtStart);
  }
}

void LinesController::CreateAllPossibleLines() {
  const SlotController* machine = gameObject().GetComponentInParent<SlotController>();
  // Tested before anything is destroyed, so without a machine above this object the authored lines
  // stay in use.
  if (machine == nullptr) return;
  // Held by handle: a line nested in another one goes with its parent.
  std::vector<Ref<LineBehavior>> authored;
  for (LineBehavior* line : gameObject().GetComponentsInChildren<LineBehavior>(true)) authored.emplace_back(line);
  for (const Ref<LineBehavior>& line : authored) {
    if (line) DestroyImmediate(line->gameObject());
  }
  std::vector<std::int32_t> counts;
  for (const Ref<SlotGroupBehavior>& reel : machine->slotGroupsBeh) {
    // An empty reel still gets an entry, which keeps counts and combos indexed by reel.
    counts.push_back(reel ? static_cast<std::int32_t>(reel->rayCasters.size()) : 0);
  }
  const std::vector<std::vector<std::int32_t>> combos = CreateRCCombos(counts);
  for (std::size_t n = 0; n < combos.size(); ++n) {
    std::vector<Ref<RayCaster>> positions;
    for (std::size_t reel = 0; reel < combos[n].size(); ++reel) {
      const std::int32_t row = combos[n][reel];
      // Rows count from 1, so row 1 is rayCasters[0]; row 0 marks a reel without positions and
      // gives an empty one.
      positions.push_back(row > 0 ? machine->slotGroupsBeh[reel]->rayCasters[static_cast<std::size_t>(row - 1)]
                                  : Ref<RayCaster>());
    }
    CreateLine(std::move(positions), static_cast<std::int32_t>(n + 1));
  }
}

// Counts like an odometer with the last reel turning fastest: counts {2, 0, 2} give {1,0,1},
// {1,0,2}, {2,0,1}, {2,0,2}. A reel with no rows stays at 0 and never turns. The order fixes the
// line numbers, and the number of combos is the product of the non-zero counts.
std::vector<std::vector<std::int32_t>> LinesController::CreateRCCombos(const std::vector<std::int32_t>& counts) {
  std::vector<std::int32_t> combo;
  combo.reserve(counts.size());
  for (std::int32_t count : counts) combo.push_back(count >= 1 ? 1 : 0);
  std::vector<std::vector<std::int32_t>> combos{combo};
  for (;;) {
    auto reel = combo.size();
    while (reel > 0 && !(combo[reel - 1] >= 1 && combo[reel - 1] < counts[reel - 1])) --reel;
    if (reel == 0) return combos;
    ++combo[reel - 1];
    for (auto later = reel; later < combo.size(); ++later) {
      if (combo[later] >= 1) combo[later] = 1;
    }
    combos.push_back(combo);
  }
}

LineBehavior& LinesController::CreateLine(std::vector<Ref<RayCaster>> raycasters, std::int32_t number) {
  GameObject& object = GameObject::Create("Line " + std::to_string(number));
  object.transform().SetParent(&transform(), false);
  LineBehavior& line = object.AddComponent<LineBehavior>();
  line.rayCasters = std::move(raycasters);
  line.number = number;
  return line;
}

void LinesController::CollectLines() {
  lines.clear();
  for (LineBehavior* line : gameObject().GetComponentsInChildren<LineBehavior>(true)) lines.emplace_back(line);
  std::stable_sort(lines.begin(), lines.end(), [](const Ref<LineBehavior>& a, const Ref<LineBehavior>& b) {
    // Empty handles sort first, which keeps the ordering consistent without reading through them.
    // Lines with equal numbers stay in the order they were found.
    if (!a || !b) return !a && b;
    return a->number < b->number;
  });
}

void LinesController::SelectLine(LineBehavior& line, bool burn, float delay) { line.Select(false, burn, delay); }

void LinesController::CountSelectedLines() {
  selectedLinesCount_ = static_cast<std::int32_t>(std::count_if(
      lines.begin(), lines.end(), [](const Ref<LineBehavior>& line) { return line && line->IsSelected(); }));
}

void LinesController::ForwardCount() const {
  if (SlotPlayer* player = SP()) player->SetSelectedLinesCount(selectedLinesCount_);
}

void LinesController::SelectAllLines(bool burn) {
  if (lines.empty()) return;
  // With generated lines, an existing selection is left as it is, and no count is forwarded.
  if (createAllPossibleLines && std::any_of(lines.begin(), lines.end(),
                                            [](const Ref<LineBehavior>& line) { return line && line->IsSelected(); })) {
    return;
  }
  // A machine of every possible line has hundreds: burning them all at once is only noise.
  const bool burnLines = burn && !createAllPossibleLines;
  for (const Ref<LineBehavior>& line : lines) {
    if (line && !line->IsSelected()) SelectLine(*line, burnLines, burnDelay);
  }
  selectedLinesCount_ = static_cast<std::int32_t>(lines.size());
  ForwardCount();
}

void LinesController::SelectFirstLine(bool burn) {
  if (lines.empty()) return;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    LineBehavior* line = lines[i].get();
    if (line == nullptr) continue;
    if (i == 0 && !line->IsSelected()) SelectLine(*line, burn, burnDelay);
    if (i > 0 && line->IsSelected()) line->DeSelect();
  }
  selectedLinesCount_ = 1;
  ForwardCount();
}

// Takes the first unselected line in number order, so a gap in the selection is filled before
// higher lines are added.
void LinesController::IncSelectedLines() {
  for (const Ref<LineBehavior>& line : lines) {
    if (line && !line->IsSelected()) {
      SelectLine(*line, true, burnDelay);
      ++selectedLinesCount_;
      break;
    }
  }
  ForwardCount();
}

void LinesController::DecSelectedLines() {
  // At least one line stays selected; above that, the highest selected line goes first.
  if (selectedLinesCount_ < 2) return;
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (*it && (*it)->IsSelected()) {
      (*it)->DeSelect();
      break;
    }
  }
  --selectedLinesCount_;
  ForwardCount();
}

void LinesController::SelectBottomLines(int number) {
  for (int position = 0; position <= number - 2 && position < static_cast<int>(lines.size()); ++position) {
    LineBehavior* line = lines[static_cast<std::size_t>(position)].get();
    if (line != nullptr && !line->IsSelected()) SelectLine(*line, true, burnDelay);
  }
  CountSelectedLines();
  ForwardCount();
}

void LinesController::DeSelectTopLines(int number) {
  for (int position = std::max(0, number); position < static_cast<int>(lines.size()); ++position) {
    LineBehavior* line = lines[static_cast<std::size_t>(position)].get();
    if (line != nullptr && line->IsSelected()) line->DeSelect();
  }
  // Recounted rather than adjusted, because LineButton_Click may have switched a line just before
  // without touching the count.
  CountSelectedLines();
  ForwardCount();
}

void LinesController::LineButton_Click(LineBehavior& line) {
  if (line.IsSelected()) {
    if (line.number != 1) line.DeSelect();
    DeSelectTopLines(line.number);
  } else {
    SelectLine(line, true, 0.0f);
    SelectBottomLines(line.number);
  }
}

}  // namespace Zelto
