#pragma once

// Registers the "Tables" and "Network" debug scenes and puts the persistent debug tools (DebugTools: log
// console and table viewer, F1/F2 or the setting "debug_tools") into the running engine, so
// they are there whichever scene the game starts in.
void InstallDebugContent();
