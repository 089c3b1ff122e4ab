/*
 * Turns the argument list into filled-in AppOptions or an AppExit with a code and a message.
 * Defaults go into the struct first, then CLI11 overwrites the bound fields during the parse.
 * Value checks run inside that parse, so a bad range, a missing script file or a refused URL ends
 * in the same handler as an unknown option.
 */
#include "app/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

std::filesystem::path DefaultDataDirectory() {
  // Only an absolute path is taken: when the variable is empty or "data", the first-character test
  // fails and HOME is tried next.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / "slots";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "slots";
  }
  return std::filesystem::current_path() / "slots-data";
}

namespace {

// The client appends operation names straight to the base URL, so it must be an HTTP(S) address
// that ends with "/" (added when it is left out).
const CLI::Validator ServerUrl(
    [](std::string& url) -> std::string {
      const std::size_t scheme = url.starts_with("https://") ? 8 : url.starts_with("http://") ? 7 : 0;
      if (scheme == 0) return "the server URL must start with http:// or https://";
      if (url.size() == scheme || url[scheme] == '/') return "the server URL names no host";
      if (url.find_first_of(" \t\r\n") != std::string::npos) return "the server URL must not contain white space";
      if (!url.ends_with('/')) url += '/';
      return "";
    },
    "URL");

}  // namespace

std::variant<AppOptions, AppExit> ParseCommandLine(const std::vector<std::string>& args) {
  AppOptions options;
  // Set before the options are registered, because capture_default_str copies the value held at
  // that moment into the help text.
  options.dataDir = DefaultDataDirectory();
  options.assetsDir = SLOTS_ASSETS_DIR;

  CLI::App app{"slots: a casino slot-machine game played for virtual coins", "slots"};
  app.add_flag("--headless", options.headless, "Run without a window: manual clock, off-screen drawing");
  app.add_option("--frames", options.frames, "Quit after N frames")->check(CLI::Range(1, 1000000000));
  app.add_option("--fps", options.fps, "Target frame rate (headless: the manual clock's rate)")
      ->check(CLI::Range(1, 1000));
  app.add_option("--data-dir", options.dataDir, "Folder for stored settings and local data")->capture_default_str();
  app.add_option("--assets", options.assetsDir, "Resource root holding machines, tables and the rest")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  app.add_option("--scene", options.scene, "Start in this scene instead of the start scene");
  app.add_option("--script", options.script, "Play this automation script, then quit (exit 1 when it fails)")
      ->check(CLI::ExistingFile);
  app.add_option("--screenshot", options.screenshot, "Write the last frame as PNG when the game quits");
  app.add_option("--art-sheet", options.artSheet, "Write every art asset into one PNG contact sheet and quit");
  app.add_option("--export-history", options.exportHistory,
                 "Write the spin history kept in the data folder to this CSV file and quit");
  app.add_flag("--verbose", options.verbose,
               "Print the debug log lines on the terminal too (they always go to slots.log in the data folder)");
  app.add_option("--server-url", options.serverUrl,
                 "Game server base URL (http:// or https://); without it the game starts its own server on "
                 "127.0.0.1")
      ->transform(ServerUrl);
  app.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(320, 7680));
  app.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(240, 4320));

  // CLI11 takes a vector in reverse order, without the program name: {"slots", "--fps", "30"}
  // becomes {"30", "--fps"}. An empty list has no name to drop.
  std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so its handler must come first or --help would exit
    // with code 2.
    return AppExit{0, app.help()};
  } catch (const CLI::ParseError& e) {
    return AppExit{2, std::string("slots: ") + e.what() + "\nRun 'slots --help' for the options."};
  }
  return options;
}
