#pragma once

// Parses the command line, sets up the engine and runs the game until it quits. Returns the exit code.
int RunApplication(int argc, char** argv);
