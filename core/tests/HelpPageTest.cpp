/*
 * Checks how the address of the local help page comes from the program's own path: candidate files
 * are listed in order, the first that exists is taken, and its path is written as a file URL.
 * Existence is asked through a callback, so no case touches the disk, and Windows paths are tested
 * as plain strings.
 */
#include "HelpPage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
TEST(HelpPage, IsLookedForBesideTheProgramThenInTheInstalledPrefix) {
  EXPECT_EQ(
      HelpPageCandidates("/usr/bin/dorvane"),
      (std::vector<std::string>{"/usr/bin/help/index.html", "/usr/share/dorvane/help/index.html"}));
  // The path's own separator is kept, and the second candidate climbs one folder; its "dorvane"
  // stays lower case although the program's folder is "Dorvane".
  EXPECT_EQ(HelpPageCandidates("C:\\Tools\\Dorvane\\Dorvane.exe"),
            (std::vector<std::string>{"C:\\Tools\\Dorvane\\help\\index.html",
                                      "C:\\Tools\\share\\dorvane\\help\\index.html"}));
}

TEST(HelpPage, TheFirstPageThatExistsIsOpenedOrElseTheOneBesideTheProgram) {
  struct Case {
    std::set<std::string> present;
    std::string address;
  };
  const std::vector<Case> cases = {
      {{"/opt/d/bin/help/index.html", "/opt/d/share/dorvane/help/index.html"},
       "file:///opt/d/bin/help/index.html"},
      {{"/opt/d/share/dorvane/help/index.html"}, "file:///opt/d/share/dorvane/help/index.html"},
      {{}, "file:///opt/d/bin/help/index.html"},
  };
  for (const Case& c : cases) {
    const auto exists = [&](const std::string& path) { return c.present.count(path) > 0; };
    EXPECT_EQ(LocalHelpPageAddress("/opt/d/bin/dorvane", exists), c.address);
  }
}

TEST(FileUrl, PercentEncodesEverythingButPlainCharactersAndKeepsDriveLetters) {
  // UTF-8 is encoded byte by byte. Only the drive's colon stays: in Z:\a:b\c the second becomes
  // %3A. Two leading backslashes make the server the URL's host, hence two slashes, not three.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/usr/share/dorvane/help/index.html", "file:///usr/share/dorvane/help/index.html"},
      {"/tmp/a b/#1?%/x.html", "file:///tmp/a%20b/%231%3F%25/x.html"},
      {"/home/zo\xC3\xAB/x~y_z-1.html", "file:///home/zo%C3%AB/x~y_z-1.html"},
      {"C:\\Program Files\\Dorvane\\help\\index.html",
       "file:///C:/Program%20Files/Dorvane/help/index.html"},
      {"Z:\\a:b\\c", "file:///Z:/a%3Ab/c"},
      {"\\\\server\\share\\help\\index.html", "file://server/share/help/index.html"},
  };
  for (const auto& [path, url] : cases) EXPECT_EQ(FileUrl(path), url) << path;
}
}  // namespace
