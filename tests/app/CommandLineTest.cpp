/*
 * Checks how command-line arguments become either a set of options or an exit with a code and
 * message. Each test goes through Parse and then asks which of the two alternatives came back
 * before reading it. Defaults, rejected input, server address handling and the help text each have
 * their own test.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {
std::variant<AppOptions, AppExit> Parse(std::vector<std::string> args) {
  // The parser expects the program name as the first argument, so tests list only what follows it.
  args.insert(args.begin(), "slots");
  return ParseCommandLine(args);
}
}  // namespace

TEST(CommandLine, ReadsEveryOption) {
  // The assets folder has to be a real one, since a missing folder is refused, as the bad-argument
  // cases show.
  auto parsed = Parse({"--headless", "--frames", "10", "--fps", "30", "--data-dir", "/tmp/slots-test", "--assets",
                       SLOTS_ASSETS_DIR, "--scene", "Slot_3X5", "--verbose"});
  ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
  const auto& o = std::get<AppOptions>(parsed);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 10);
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(o.dataDir, "/tmp/slots-test");
  EXPECT_EQ(o.scene, "Slot_3X5");
  EXPECT_TRUE(o.verbose);
}

TEST(CommandLine, DefaultsNeedNoArguments) {
  auto parsed = Parse({});
  ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
  const auto& o = std::get<AppOptions>(parsed);
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.verbose);
  // Without the option the count is absent rather than zero; zero itself is refused as an
  // argument.
  EXPECT_FALSE(o.frames.has_value());
  EXPECT_EQ(o.fps, 60);
  EXPECT_EQ(o.assetsDir, SLOTS_ASSETS_DIR);
  // Only the last part of the path is compared, which leaves its parent folder open.
  EXPECT_EQ(o.dataDir.filename(), "slots");
}

TEST(CommandLine, BadArgumentsAreUsageErrors) {
  // In order: a word for a number, zero, a negative rate, an unknown option, a missing folder, an
  // option without its value and a stray argument.
  const std::vector<std::vector<std::string>> cases = {
      {"--frames", "x"}, {"--frames", "0"}, {"--fps", "-5"}, {"--bogus"}, {"--assets", "/no/such/dir"},
      {"--scene"},       {"extra"}};
  for (const auto& args : cases) {
    auto parsed = Parse(args);
    // Stops the test here on the wrong alternative, because std::get would throw on it.
    ASSERT_TRUE(std::holds_alternative<AppExit>(parsed)) << args[0];
    const auto& exit = std::get<AppExit>(parsed);
    EXPECT_NE(exit.code, 0) << args[0];
    EXPECT_NE(exit.message.find("slots --help"), std::string::npos) << exit.message;
  }
}

TEST(CommandLine, ServerUrlIsABaseUrl) {
  // The client appends operation names to it, so the closing slash is added when left out.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
      {"https://games.example.org/slots/", "https://games.example.org/slots/"},
      {"https://games.example.org/slots", "https://games.example.org/slots/"},
  };
  for (const auto& [given, expected] : cases) {
    auto parsed = Parse({"--server-url", given});
    // The streamed text is evaluated only when the assertion fails, which is when the result holds
    // an AppExit to read.
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << given << ": " << std::get<AppExit>(parsed).message;
    EXPECT_EQ(std::get<AppOptions>(parsed).serverUrl, expected);
  }
  auto parsed = Parse({});
  ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
  EXPECT_EQ(std::get<AppOptions>(parsed).serverUrl, "") << "no flag: the embedded server";

  // These lack a scheme, use another scheme, have no host (with and without a path) or contain a
  // space.
  for (const std::string bad : {"127.0.0.1:8080", "ftp://host/", "http://", "https:///x", "http://host/a b"}) {
    auto refused = Parse({"--server-url", bad});
    ASSERT_TRUE(std::holds_alternative<AppExit>(refused)) << bad;
    EXPECT_EQ(std::get<AppExit>(refused).code, 2) << bad;
    EXPECT_NE(std::get<AppExit>(refused).message.find("server URL"), std::string::npos)
        << std::get<AppExit>(refused).message;
  }
}

TEST(CommandLine, HelpExitsCleanly) {
  auto parsed = Parse({"--help"});
  ASSERT_TRUE(std::holds_alternative<AppExit>(parsed));
  // Help comes back as the same alternative as an error, and the code of 0 tells them apart.
  EXPECT_EQ(std::get<AppExit>(parsed).code, 0);
  EXPECT_NE(std::get<AppExit>(parsed).message.find("--headless"), std::string::npos);
}
