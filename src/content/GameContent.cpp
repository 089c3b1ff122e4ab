#include "content/GameContent.h"

#include "content/avatars/AvatarContent.h"
#include "content/debug/DebugContent.h"
#include "content/shell/ShellScenes.h"
#include "content/slots/SlotScenes.h"

void RegisterGameContent() {
  // The shell's scenes first: the start scene is build index 0.
  RegisterShellScenes();
  InstallDebugContent();
  RegisterSlotScenes();
  RegisterAvatarContent();
}
