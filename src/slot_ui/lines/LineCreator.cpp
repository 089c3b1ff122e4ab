/*
 * Builds and edits the list of curve points that LineBehavior can draw instead of its window
 * positions. The curveCreated flag guards the initial build, so later edits survive repeated calls
 * until SetInitial starts over.
 */
#include "slot_ui/lines/LineCreator.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "slot/reels/RayCaster.h"
#include "slot_ui/lines/LineBehavior.h"

namespace Zelto {

namespace {
bool ValidIndex(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }
}  // namespace

void LineCreator::CreateInitialHandles() {
  if (curveCreated) return;
  Debug::Log("create initial curve");
  std::vector<Vector3> points;
  if (const LineBehavior* line = gameObject().GetComponent<LineBehavior>()) {
    for (const Ref<RayCaster>& rc : line->rayCasters) {
      if (rc) points.push_back(transform().InverseTransformPoint(rc->transform().position()));
    }
  }
  if (points.size() >= 2) {
    // Signed, so the added points lie outward whichever way the line runs.
    const float shift = (points[1].x - points[0].x) * 0.5f;
    // Copied by value, because the insert below shifts the elements and may reallocate. Points at
    // x 0, 2 and 4 give a shift of 1 and become -1, 0, 2, 4, 5.
    const Vector3 first = points.front();
    const Vector3 last = points.back();
    points.insert(points.begin(), Vector3(first.x - shift, first.y, first.z));
    points.push_back(Vector3(last.x + shift, last.y, last.z));
  }
  handlesPositions = std::move(points);
  curveCreated = true;
}

void LineCreator::SetInitial() {
  // Without this reset CreateInitialHandles would return at once and keep the old points.
  curveCreated = false;
  CreateInitialHandles();
}

void LineCreator::AddPoint(int selectedIndex) {
  Debug::Log("Add point: " + std::to_string(selectedIndex));
  // Index -1 would pass the first test, as point 0 exists, so it is refused separately. With three
  // points, index 2 is refused because it has no successor.
  if (!ValidIndex(selectedIndex + 1, handlesPositions.size()) || selectedIndex < 0) return;
  const auto i = static_cast<std::size_t>(selectedIndex);
  const Vector3 middle = (handlesPositions[i] + handlesPositions[i + 1]) * 0.5f;
  handlesPositions.insert(handlesPositions.begin() + static_cast<std::ptrdiff_t>(i + 1), middle);
}

void LineCreator::RemovePoint(int selectedIndex) {
  Debug::Log("Remove point: " + std::to_string(selectedIndex));
  if (!ValidIndex(selectedIndex, handlesPositions.size())) return;
  handlesPositions.erase(handlesPositions.begin() + selectedIndex);
}

Color LineCreator::GetLineColor() const {
  const LineBehavior* line = gameObject().GetComponent<LineBehavior>();
  if (useLineInfoColor && line != nullptr) return line->lineInfoColor;
  return Color{};
}

}  // namespace Zelto
