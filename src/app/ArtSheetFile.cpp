/*
 * Draws the sheet, saves its pixels, then folds the labels of missing assets into one error such
 * as "some art could not be made: [a] [b]"; a failed save returns before that.
 */
#include "app/ArtSheetFile.h"

#include <string>
#include <utility>

#include "content/art/ArtSheet.h"
#include "platform/sdl/ArtRasterizer.h"

Result<void> WriteArtSheet(const std::filesystem::path& file) {
  ArtRasterizer rasterizer;
  ArtKit kit(rasterizer);
  const ArtSheet sheet = ComposeArtSheet(kit);
  SLOTS_TRY_VOID(ArtRasterizer::SavePng(sheet.pixels, file));
  if (!sheet.missing.empty()) {
    std::string what = "some art could not be made:";
    for (const std::string& label : sheet.missing) what += " [" + label + "]";
    return Error(std::move(what));
  }
  return Ok();
}
