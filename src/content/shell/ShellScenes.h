#pragma once

// Registers the scenes around the machines: the start scene first (build index 0), then the
// sign-in, the lobby and the two table scenes.
void RegisterShellScenes();
