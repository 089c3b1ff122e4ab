/*
 * Pins down which texts pass as an e-mail address and what the login screen logs about them. A
 * table pairs each text with the expected verdict and the rule it stands for, and one test runs
 * the matcher over all of it. The other test goes through the login screen's own check and
 * captures its log lines.
 */
#include "shell/login/EmailPattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Debug.h"
#include "shell/login/Main_Login_Screen.h"

namespace {

struct EmailCase {
  const char* email;
  bool valid;
  const char* why;
};

const EmailCase kCases[] = {
    {"first.last-name@mail.com", true, "dots and hyphens in the local part"},
    {"kim@domain.co.kr", true, "one name and two dot-parts of 2 letters"},
    {"a@b.cc", true, "the shortest dot-part"},
    {"a_b@my-host.org", true, "underscore is a word character, hyphen allowed in the first name"},
    {"..-@b.co", true, "a local part of dots and hyphens alone"},
    {"user@example.info", false, "a last dot-part of 4 letters"},
    {"user@mail.server.com", false, "a middle name longer than 3 letters"},
    {"user.example.com", false, "no @"},
    {"", false, "empty"},
    {"@b.com", false, "empty local part"},
    {"a@.com", false, "empty first domain name"},
    {"a@b", false, "no dot-part"},
    {"a@b.c", false, "a dot-part of 1"},
    {"a@b.com.", false, "an empty last dot-part"},
    {"a@b.c-d.com", false, "a hyphen in a dot-part"},
    {"a@@b.com", false, "two @"},
    {"a b@c.com", false, "a space"},
    {"a+b@c.com", false, "a plus sign"},
    {"a@b.com ", false, "a trailing space"},
    {"jos\xC3\xA9.\xC3\xB1\xC3\xBA\xC3\xB1"
     "ez@correo.es",
     true, "accented Latin letters"},
    {"\xD0\xBF\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0@\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80."
     "\xD1\x80\xD1\x83\xD1\x81",
     true, "Cyrillic, a dot-part of 3 letters"},
    {"\xE7\x94\xA8\xE6\x88\xB7@\xE4\xBE\x8B\xE5\xAD\x90.\xE4\xB8\xAD\xE5\x9B\xBD", true, "CJK letters"},
    {"\xEC\x95\x84\xEC\x8B\xB8@game.kr", true, "Hangul letters"},
    {"\xD9\xA3\xD9\xA4@x.com", true, "Arabic-Indic decimal digits"},
    {"\xE2\x98\x85@x.com", false, "a symbol is no word character"},
    {"\xF0\x9F\x8E\xB0@x.com", false, "an emoji is no word character"},
    {"a@x.\xC2\xB2\xC2\xB3", false, "superscript digits are not decimal digits"},
    {"a\xFF@x.com", false, "a malformed byte"},
    {"\xC3@x.com", false, "a cut-off sequence"},
};

}  // namespace

TEST(EmailPattern, MatchesTheWholeTextWithWordCharactersOfAnyScript) {
  for (const EmailCase& c : kCases) {
    EXPECT_EQ(MatchesEmailPattern(c.email), c.valid) << c.why << ": " << c.email;
  }
}

TEST(EmailPattern, ValidateEmailLogsTheOutcomeWithTheTestedText) {
  std::vector<std::string> log;
  // The callback writes to a local vector by reference, so it must be removed before the test
  // returns.
  const int id = Debug::AddLogCallback(
      [&log](const std::string& message, const std::string& /*stack*/, LogType /*type*/) { log.push_back(message); });
  EXPECT_TRUE(Main_Login_Screen::ValidateEmail("ann@x.com"));
  EXPECT_FALSE(Main_Login_Screen::ValidateEmail("ann@x.info"));
  Debug::RemoveLogCallback(id);
  // Comparing the whole vector also proves that each call logs exactly one message, in call order.
  EXPECT_EQ(log, (std::vector<std::string>{"Email validated was successfull for email: ann@x.com",
                                           "Email validated was failed for email: ann@x.info"}));
}
