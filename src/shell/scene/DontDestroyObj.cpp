/*
 * Marks its own object, on waking, to outlive scene loads.
 */
#include "shell/scene/DontDestroyObj.h"

#include "platform/core/GameObject.h"

void DontDestroyObj::Awake() { DontDestroyOnLoad(gameObject()); }
