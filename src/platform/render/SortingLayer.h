#pragma once

#include <string>
#include <string_view>

// Named drawing layers in registration order; "Default" always exists as the first (id 0).
// A layer's id is also its place in the order, so a higher id draws on top.
class SortingLayer {
public:
  // Adds a layer after all registered ones and returns its id; an existing name keeps its id.
  static int Register(std::string_view name);
  // The id of a registered layer, or -1.
  static int NameToID(std::string_view name);
  // The name of a layer, or "" for an unknown id.
  static std::string IDToName(int id);
  static int layerCount();
};
