#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What the player or a test asked for on the command line.
struct AppOptions {
  bool headless = false;                // manual clock, off-screen drawing, no display needed
  std::optional<int> frames;            // stop after this many frames
  int fps = 60;                         // target frame rate; headless, the manual clock's rate
  std::filesystem::path dataDir;        // stored settings and local server data
  std::filesystem::path assetsDir;      // resource root: machines, tables and the rest
  std::string scene;                    // scene to start in instead of the start scene
  std::filesystem::path script;         // automation script to play; the game quits when it ends
  std::filesystem::path screenshot;     // PNG of the last frame, written when the game quits
  std::filesystem::path artSheet;       // write every art asset into one PNG and quit
  std::filesystem::path exportHistory;  // write the spin history of the data folder as CSV and quit
  bool verbose = false;                 // debug log lines on the terminal too, not only in the log file
  std::string serverUrl;                // the game server's base URL; empty: start the embedded one
  int width = 1280;                     // window (or off-screen surface) size in pixels
  int height = 720;
};

// The parse either yields options, or an exit: a message for stdout (help, version) with code
// 0, or a usage error for stderr with a non-zero code.
struct AppExit {
  int code = 0;
  std::string message;
};

std::variant<AppOptions, AppExit> ParseCommandLine(const std::vector<std::string>& args);

// $XDG_DATA_HOME/slots, else ~/.local/share/slots, else ./slots-data.
std::filesystem::path DefaultDataDirectory();
