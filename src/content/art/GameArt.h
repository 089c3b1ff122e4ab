#pragma once

#include "platform/render/ArtSource.h"

// The art source the game's kits draw with. Content designs art against the ArtSource interface
// only; the display layer's rasterizer, which needs no display, is installed by the app for
// windowed and headless runs alike (and by the test suites that look at art). Until a source is
// installed every request fails, and the kit logs which asset could not be made.

// Forwards each request to the source installed at the time, so a kit made before the install
// (the kits live for the whole process) still draws with it.
ArtSource& GameArtSource();

// Installs `source` for the lifetime of this object and puts back the one before it.
class ScopedArtSource {
public:
  explicit ScopedArtSource(ArtSource& source);
  ~ScopedArtSource();
  ScopedArtSource(const ScopedArtSource&) = delete;
  ScopedArtSource& operator=(const ScopedArtSource&) = delete;

private:
  ArtSource* previous_;
};
