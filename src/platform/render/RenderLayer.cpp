/*
 * Keeps a fixed table of layer names in which a name's position is its layer number. Register,
 * NameToLayer and LayerToName share that table and hold its mutex while they read or change it. An
 * empty entry marks a free slot, which is why empty names are turned away before any search.
 */
#include "platform/render/RenderLayer.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "platform/log/Debug.h"

namespace {

struct RenderLayerNames {
  std::mutex mutex;
  std::array<std::string, RenderLayer::kCount> names{"Default"};
};

RenderLayerNames& renderLayerNames() {
  static RenderLayerNames names;
  return names;
}

}  // namespace

int RenderLayer::Register(std::string_view name) {
  if (name.empty()) {
    Debug::LogWarning("RenderLayer: a layer needs a name");
    return -1;
  }
  RenderLayerNames& l = renderLayerNames();
  std::lock_guard lock(l.mutex);
  if (auto it = std::find(l.names.begin(), l.names.end(), name); it != l.names.end())
    return static_cast<int>(it - l.names.begin());
  // Slots fill from the lowest and are not freed, so new names get 1, 2, 3 and so on up to 31.
  auto free = std::find(l.names.begin(), l.names.end(), std::string());
  if (free == l.names.end()) {
    Debug::LogWarning("RenderLayer: all " + std::to_string(kCount) + " layers are taken, none left for \"" +
                      std::string(name) + "\"");
    return -1;
  }
  *free = name;
  return static_cast<int>(free - l.names.begin());
}

int RenderLayer::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  RenderLayerNames& l = renderLayerNames();
  std::lock_guard lock(l.mutex);
  auto it = std::find(l.names.begin(), l.names.end(), name);
  return it == l.names.end() ? -1 : static_cast<int>(it - l.names.begin());
}

std::string RenderLayer::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  RenderLayerNames& l = renderLayerNames();
  std::lock_guard lock(l.mutex);
  // Returns a copy, so the caller keeps no reference into the guarded table.
  return l.names[static_cast<size_t>(layer)];
}
