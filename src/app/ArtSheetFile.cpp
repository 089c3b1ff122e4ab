#include "app/ArtSheetFile.h"

#include "content/art/ArtSheet.h"
#include "platform/sdl/ArtRasterizer.h"

bool WriteArtSheet(const std::filesystem::path& file, std::string& error) {
  ArtRasterizer rasterizer;
  ArtKit kit(rasterizer);
  const ArtSheet sheet = ComposeArtSheet(kit);
  if (!ArtRasterizer::SavePng(sheet.pixels, file, error)) return false;
  if (!sheet.missing.empty()) {
    error = "some art could not be made:";
    for (const std::string& label : sheet.missing) error += " [" + label + "]";
    return false;
  }
  return true;
}
