#pragma once

// Makes Application::OpenURL open links through SDL_OpenURL (the system's browser or store).
void InstallSdlLinkOpener();
