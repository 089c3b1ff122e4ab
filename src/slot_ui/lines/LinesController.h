#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace Zelto {

class LineBehavior;
class RayCaster;
class SlotPlayer;

// The pay lines of one machine, all below this object: creates them when asked to cover every
// combination of rows, orders them by number, prepares their drawing and keeps the player's
// selection. The selection is always a block from line 1 upwards, and once started with at
// least one line it never drops below one. Every selection operation hands the count to the
// wallet, where it sets the total bet.
class LinesController final : public Component {
public:
  bool createAllPossibleLines = false;
  bool selectAllLines = true;
  float burnDelay = 0.0f;                // handed to the burn of newly selected lines, which does not apply it
  std::vector<Ref<LineBehavior>> lines;  // sorted by number once started

  // Dot settings for the lines that take the controller's (the generated ones).
  Sprite dotSprite;
  std::shared_ptr<Material> dotMaterial;
  std::int32_t dotSortingLayerID = 0;
  std::int32_t dotSortingOrder = 0;
  float dotDistance = 0.4f;

  bool burnLinesAtStart = true;
  std::string winTextPrefab;  // template path of the pay read-out on a flashing winning line
  bool showWinText = false;

  std::int32_t SelectedLinesCount() const { return selectedLinesCount_; }
  SlotPlayer* SP() const;

  // For the HUD's maximum-bet, plus and minus buttons.
  void SelectAllLines(bool burn);
  void SelectFirstLine(bool burn);
  void IncSelectedLines();
  void DecSelectedLines();

  // The touch rule of the line badges.
  void SelectBottomLines(int number);
  void DeSelectTopLines(int number);
  void LineButton_Click(LineBehavior& line);

  // A new line "Line <number>" below the controller with these window positions.
  LineBehavior& CreateLine(std::vector<Ref<RayCaster>> raycasters, std::int32_t number);
  // Every combination of one row (1-based) per reel, the last reel changing fastest; a reel
  // without rows keeps 0.
  static std::vector<std::vector<std::int32_t>> CreateRCCombos(const std::vector<std::int32_t>& counts);

protected:
  void Start() override;

private:
  void CreateAllPossibleLines();
  void CollectLines();
  void SelectLine(LineBehavior& line, bool burn, float delay);
  void CountSelectedLines();
  void ForwardCount() const;

  std::int32_t selectedLinesCount_ = 0;
};

}  // namespace Zelto
