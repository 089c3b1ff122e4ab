/*
 * Resolves a renderer's sorting layer name and its material values, looking in the property block
 * before the material.
 */
#include "platform/render/Renderer.h"

#include "platform/log/Debug.h"
#include "platform/render/SortingLayer.h"

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }

void Renderer::SetSortingLayerName(std::string_view name) {
  const int id = SortingLayer::NameToID(name);
  // Id 0 is the valid Default layer, so only a negative id means unknown.
  if (id < 0) {
    Debug::LogWarning("Renderer: unknown sorting layer \"" + std::string(name) + "\"");
    return;
  }
  sortingLayerID = id;
}

Material& Renderer::material() {
  if (!ownsMaterial_) {
    // Copying leaves the other users of the shared material untouched; SetSharedMaterial clears
    // the flag, so the next call copies again.
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *material_;
}

float Renderer::GetFloat(std::string_view name, float fallback) const {
  if (block_.HasFloat(name)) return block_.GetFloat(name);
  if (material_ && material_->HasFloat(name)) return material_->GetFloat(name);
  return fallback;
}
