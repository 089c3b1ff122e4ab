#pragma once

// Keeps SDL's core, SDL_ttf and (for windows) the video subsystem initialised while any
// holder exists. Headless drawing needs no video at all: the software renderer works on a
// plain surface.
class SdlLibraries {
public:
  explicit SdlLibraries(bool video);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  bool ok() const { return ok_; }

private:
  bool video_;
  bool ok_ = false;
};
