/*
 * Registers a handler that hands a link to SDL_OpenURL and returns whether that worked, logging
 * SDL's error if not.
 */
#include "platform/sdl/SdlLinkOpener.h"

#include <SDL.h>

#include "platform/application/Application.h"
#include "platform/log/Debug.h"

void InstallSdlLinkOpener() {
  Application::SetLinkOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Debug::LogWarning("The link could not be opened: " + url + " (" + SDL_GetError() + ")");
    return false;
  });
}
