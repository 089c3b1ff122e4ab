/*
 * Starts SDL and then SDL_ttf in the constructor and stops them in reverse order in the
 * destructor; ok_ becomes true only when both have started.
 */
#include "platform/sdl/SdlLibraries.h"

#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log/Debug.h"

SdlLibraries::SdlLibraries(bool video) : video_(video) {
  // SDL and SDL_ttf count their own initialisations, so nested holders balance out.
  if (SDL_InitSubSystem(video ? SDL_INIT_VIDEO : 0) != 0) {
    Debug::LogError(std::string("SDL: cannot initialise: ") + SDL_GetError());
    return;
  }
  if (TTF_Init() != 0) {
    Debug::LogError(std::string("SDL_ttf: cannot initialise: ") + TTF_GetError());
    // The destructor does nothing while ok_ is false, so SDL's start is undone here.
    SDL_QuitSubSystem(video ? SDL_INIT_VIDEO : 0);
    return;
  }
  ok_ = true;
}

SdlLibraries::~SdlLibraries() {
  if (!ok_) return;
  TTF_Quit();
  SDL_QuitSubSystem(video_ ? SDL_INIT_VIDEO : 0);
}
