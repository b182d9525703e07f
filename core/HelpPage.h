#pragma once
// Where the help page that ships with the program lies, and its address for a browser. The same
// rules serve every platform: the page sits in help/ beside the program (the Windows zip, a build
// folder) or in share/dorvane/help/ of the prefix the program is installed in (bin/ beside share/).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The places to look, best first, for the program file at this path ("/" or "\\" separated).
std::vector<std::string> HelpPageCandidates(std::string_view programPath);

// A file: URL for an absolute path: "/a b/x.html" gives "file:///a%20b/x.html" and
// "C:\\Apps\\x.html" gives "file:///C:/Apps/x.html". Every byte but letters, digits, "-._~/" and
// a drive letter's ":" is percent-encoded.
std::string FileUrl(std::string_view path);

// The address of the first candidate that exists, or of the first candidate when none does (the
// browser then says the page is missing).
std::string LocalHelpPageAddress(std::string_view programPath,
                                 const std::function<bool(const std::string&)>& exists);
