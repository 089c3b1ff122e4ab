/*
 * Looks scene names up in the table built on ESceneType's values.
 */
#include "content/SceneNames.h"

std::string_view SceneName(ESceneType scene) { return EnumName(scene); }
