#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

// Which of the world's renderers an object is: a drawer switches on it instead of trying a
// dynamic_cast per kind on each of a frame's thousands of renderers.
enum class RendererKind { Sprite, TextMesh, Particles };

// Base of everything a camera draws in the world. Draw order: sorting layer, then
// sortingOrder, then distance from the camera (farther first).
class Renderer : public Component {
public:
  int sortingLayerID = 0;
  int sortingOrder = 0;

  RendererKind kind() const { return kind_; }

  std::string sortingLayerName() const;
  // An unknown layer name is logged and leaves the layer unchanged.
  void SetSortingLayerName(std::string_view name);

  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
  }
  // This renderer's own material: copied from the shared one on first use, so edits stay local.
  Material& material();

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }
  // The value drawing uses: the property block's if set, else the material's, else fallback.
  float GetFloat(std::string_view name, float fallback = 0.0f) const;

protected:
  explicit Renderer(RendererKind kind) : kind_(kind) {}

private:
  RendererKind kind_;
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
  MaterialPropertyBlock block_;
};
