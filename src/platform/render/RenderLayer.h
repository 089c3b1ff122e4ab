#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The named render layers an object is on (GameObject::layer) and a camera picks by bit
// (Camera::cullingMask). There are 32, as many as a mask has bits; "Default" is layer 0, where
// every object starts, and the content names the others it draws apart (an avatar seen by a
// camera of its own). Unlike a sorting layer, a render layer says nothing about draw order: it
// says which cameras see the object at all.
class RenderLayer {
public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
  static constexpr std::uint32_t kNothing = 0;

  // Gives the name the lowest free layer and returns it; a registered name keeps its layer.
  // -1, logged, once all 32 are taken: the caller's objects then stay where they are.
  static int Register(std::string_view name);
  // The layer of a registered name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of a layer, or "" for a free or out-of-range one.
  static std::string LayerToName(int layer);
  // The mask bit of a layer; 0 for one out of range, which no camera then draws.
  static constexpr std::uint32_t Mask(int layer) {
    return layer >= 0 && layer < kCount ? std::uint32_t{1} << layer : kNothing;
  }
};
