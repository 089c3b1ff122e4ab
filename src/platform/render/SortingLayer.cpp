/*
 * Keeps a growing list of layer names in which the index is both the id and the draw order; the
 * methods share it under one mutex.
 */
#include "platform/render/SortingLayer.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
struct Layers {
  std::mutex mutex;
  std::vector<std::string> names{"Default"};
};

Layers& layers() {
  static Layers l;
  return l;
}
}  // namespace

int SortingLayer::Register(std::string_view name) {
  Layers& l = layers();
  std::lock_guard lock(l.mutex);
  auto it = std::find(l.names.begin(), l.names.end(), name);
  if (it != l.names.end()) return static_cast<int>(it - l.names.begin());
  l.names.emplace_back(name);
  // With only Default present, the first new name gets id 1. Names are not removed, so ids handed
  // out earlier stay valid.
  return static_cast<int>(l.names.size()) - 1;
}

int SortingLayer::NameToID(std::string_view name) {
  Layers& l = layers();
  std::lock_guard lock(l.mutex);
  auto it = std::find(l.names.begin(), l.names.end(), name);
  return it == l.names.end() ? -1 : static_cast<int>(it - l.names.begin());
}

std::string SortingLayer::IDToName(int id) {
  Layers& l = layers();
  std::lock_guard lock(l.mutex);
  // The bound is checked under the lock because another thread may be adding a layer.
  if (id < 0 || id >= static_cast<int>(l.names.size())) return {};
  return l.names[static_cast<size_t>(id)];
}

int SortingLayer::layerCount() {
  Layers& l = layers();
  std::lock_guard lock(l.mutex);
  return static_cast<int>(l.names.size());
}
