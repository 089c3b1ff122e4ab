/*
 * Draws one pay line as a row of sprite dots and keeps its badge in step with its selection.
 * InitStart comes first: it turns the path into hidden dots, stores their renderers and property
 * blocks in matching order and hooks up the badge. A touch goes out to the controller, which
 * answers through Select or DeSelect; both restart the burn and raise the event that repaints the
 * badge.
 */
#include "slot_ui/lines/LineBehavior.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/log/Debug.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/routine/Routine.h"
#include "slot/reels/RayCaster.h"
#include "slot_ui/lines/DotPlacement.h"
#include "slot_ui/lines/LineButtonBehavior.h"
#include "slot_ui/lines/LineCreator.h"
#include "slot_ui/lines/LinesController.h"

namespace Zelto {

namespace {
constexpr const char* kFadeEnable = "_FadeEnable";
}  // namespace

LineButtonBehavior* LineBehavior::LineButton() const {
  return gameObject().GetComponentInChildren<LineButtonBehavior>(true);
}

// Handle points are converted from local space, so both sources give world positions. An empty
// window position is skipped, and the line runs straight on to the next reel's.
std::vector<Vector3> LineBehavior::PathPositions() const {
  std::vector<Vector3> path;
  const LineCreator* creator = gameObject().GetComponent<LineCreator>();
  if (creator != nullptr && creator->enabled() && creator->HandlesCount() >= 2) {
    for (const Vector3& local : creator->handlesPositions) path.push_back(transform().TransformPoint(local));
    return path;
  }
  for (const Ref<RayCaster>& rc : rayCasters) {
    if (rc) path.push_back(rc->transform().position());
  }
  return path;
}

void LineBehavior::InitStart(LinesController& controller, bool useLinesControllerMaterial) {
  linesController = controller;
  const std::vector<Vector3> path = PathPositions();
  if (useLinesControllerMaterial) {
    dotSprite = controller.dotSprite;
    dotMaterial = controller.dotMaterial;
    dotSortingLayerID = controller.dotSortingLayerID;
    dotSortingOrder = controller.dotSortingOrder;
    dotDistance = controller.dotDistance;
  }
  // The configured layer is honoured, so a scene can put its lines over the reels' own layer.
  auto dots = CreateDotLine(path, dotSprite, dotMaterial, dotSortingLayerID, dotSortingOrder, dotDistance, false);
  // No value means a path of fewer than two points; the line can then still be selected but draws
  // nothing.
  dotList = dots ? std::move(*dots) : std::vector<Ref<GameObject>>{};
  mpB.clear();
  rend.clear();
  for (const Ref<GameObject>& dot : dotList) {
    // CreateDotLine has put a renderer on each dot. Entry i of mpB and rend must belong to dot i,
    // since LineFlashing pairs them by index.
    SpriteRenderer* renderer = dot->GetComponent<SpriteRenderer>();
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    mpB.push_back(std::move(block));
    rend.emplace_back(renderer);
  }
  ResetLineWinning();

  if (LineButtonBehavior* button = LineButton()) {
    button_ = button;
    buttonClickToken_ = button->PointerDownEvent.Add([this] { ButtonClickHandler(); });
    Ref<LineButtonBehavior> badge(button);
    refreshToken_ = ChangeSelectionEvent.Add([badge](bool selected) {
      if (badge) badge->Refresh(selected);
    });
    // The event reports changes only, so the starting state has to be shown directly.
    button->Refresh(isSelected_);
  }
}

std::optional<std::vector<Ref<GameObject>>> LineBehavior::CreateDotLine(
    const std::vector<Vector3>& positions, const Sprite& sprite, const std::shared_ptr<Material>& material,
    std::int32_t sortingLayerID, std::int32_t sortingOrder, float distance, bool setActive) {
  if (positions.size() < 2) return std::nullopt;
  std::vector<Ref<GameObject>> dots;
  const std::vector<Vector3> places = DotPathPositions(positions, distance);
  dots.reserve(places.size());
  for (const Vector3& place : places) {
    GameObject& dot = GameObject::Create("Dot" + std::to_string(dots.size()));
    dot.transform().SetParent(&transform(), false);
    // A world position, set after parenting, so the line's own offset is not added to it again.
    dot.transform().SetPosition(place);
    SpriteRenderer& renderer = dot.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    if (material) renderer.SetSharedMaterial(material);
    renderer.sortingLayerID = sortingLayerID;
    renderer.sortingOrder = sortingOrder;
    dots.emplace_back(&dot);
  }
  for (const Ref<GameObject>& dot : dots) dot->SetActive(setActive);
  return dots;
}

void LineBehavior::Select(bool setVisible, float burnDelay) { Select(setVisible, true, burnDelay); }

void LineBehavior::Select(bool /*setVisible*/, bool burn, float burnDelay) {
  // Set before the burn starts, because LineBurnC gives up once the line is not selected.
  isSelected_ = true;
  LineBurn(burn, burnDelay);
  OnChangeSelectionEvent();
}

void LineBehavior::DeSelect() {
  isSelected_ = false;
  LineBurn(false, 0.0f);
  OnChangeSelectionEvent();
}

// Stopping the old routine and hiding the dots first keeps a burn cut off halfway from leaving
// some lit. With `burn` false that is all that happens, which is how DeSelect clears the line.
void LineBehavior::LineBurn(bool burn, float burnDelay, Callback completeCallBack) {
  burnCancel = !burn;
  StopRoutine(burnRoutine_);
  SetLineVisible(false);
  if (burn) burnRoutine_ = StartRoutine(LineBurnC(kBurnGroup, burnDelay, std::move(completeCallBack)));
}

// With seven dots in groups of three, a pass takes three frames: dots 0 to 2, 3 to 5, then 6. Each
// pass is followed by a hold of kBurnHold. The callback also runs when there are no dots or when
// the running test ends the burn early.
Routine LineBehavior::LineBurnC(int dotCount, float /*burnDelay*/, Callback completeCallBack) {
  const auto running = [this] { return isSelected_ && !burnCancel; };
  if (running() && !dotList.empty()) {
    const std::size_t group = static_cast<std::size_t>(std::max(1, dotCount));
    // The first pass draws the line and the second erases it. Each sets its dots rather than
    // flipping them: the win show may light or hide the same dots meanwhile, and a flip would
    // then leave them lit after the burn.
    for (int pass = 0; pass < 2; ++pass) {
      const bool shown = pass == 0;
      for (std::size_t i = 0; i < dotList.size() && running(); i += group) {
        for (std::size_t k = i; k < std::min(i + group, dotList.size()); ++k) {
          if (GameObject* dot = dotList[k].get()) dot->SetActive(shown);
        }
        co_await WaitEndOfFrame();
      }
      co_await WaitSeconds(kBurnHold);
      if (!running()) break;
    }
  }
  if (completeCallBack) completeCallBack();
}

void LineBehavior::SetLineVisible(bool visible) {
  for (const Ref<GameObject>& dot : dotList) {
    if (dot) dot->SetActive(visible);
  }
}

void LineBehavior::SetLineRenderOrder(std::int32_t order) {
  for (const Ref<SpriteRenderer>& renderer : rend) {
    if (renderer) renderer->sortingOrder = order;
  }
}

// The flag goes into each renderer's own block, so lines sharing one material can flash
// separately.
void LineBehavior::LineFlashing(bool flashing) {
  if (dotList.empty()) return;
  for (std::size_t i = 0; i < mpB.size() && i < rend.size(); ++i) {
    mpB[i].SetFloat(kFadeEnable, flashing ? 1.0f : 0.0f);
    if (rend[i]) rend[i]->SetPropertyBlock(mpB[i]);
  }
}

// Of five positions this is the one at index 2; of four, the mean of those at 1 and 2. Without any
// it falls back to the line's own position.
Vector3 LineBehavior::MiddleWindowPosition() const {
  std::vector<Vector3> positions;
  for (const Ref<RayCaster>& rc : rayCasters) {
    if (rc) positions.push_back(rc->transform().position());
  }
  if (positions.empty()) return transform().position();
  const std::size_t n = positions.size();
  if (n % 2 == 1) return positions[n / 2];
  return (positions[n / 2 - 1] + positions[n / 2]) * 0.5f;
}

void LineBehavior::ShowWinText(bool show) {
  const LinesController* controller = linesController.get();
  // A request to show turns into a hide when any condition fails, so the read-out of an earlier
  // win does not linger.
  show = show && !dotList.empty() && win && win->pay > 0 && controller != nullptr && controller->showWinText &&
         Templates::Has(controller->winTextPrefab);
  if (!show) {
    if (winText) winText->gameObject().SetActive(false);
    return;
  }
  if (!winText) {
    GameObject* copy = Templates::Instantiate(controller->winTextPrefab, &transform());
    if (copy == nullptr) return;
    copy->transform().SetPosition(MiddleWindowPosition());
    copy->transform().SetLocalScale(Vector3(1.0f));
    winText = copy->GetComponentInChildren<TextMesh>(true);
    if (!winText) {
      Debug::LogWarning("Pay line: the win-text template " + controller->winTextPrefab + " has no TextMesh");
      // winText is still empty here, so a copy left in place would be joined by another on the
      // next call.
      DestroyImmediate(*copy);
      return;
    }
  }
  winText->gameObject().SetActive(true);
  winText->text = std::to_string(win->pay);
}

void LineBehavior::ButtonClickHandler() {
  if (LinesController* controller = linesController.get()) controller->LineButton_Click(*this);
}

void LineBehavior::OnDestroy() {
  // The badge's handler captures this line's plain pointer and must not outlive the line.
  if (LineButtonBehavior* button = button_.get()) button->PointerDownEvent.Remove(buttonClickToken_);
  ChangeSelectionEvent.Remove(refreshToken_);
}

}  // namespace Zelto
