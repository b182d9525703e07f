/*
 * Works out where the help page may lie from the program's own path and turns the chosen path into
 * a file URL. LocalHelpPageAddress tries the candidates in order through the caller's exists
 * function, so the disk is not touched here, and passes one path to FileUrl. The rules work on the
 * text of the paths alone.
 */
#include "HelpPage.h"

#include <cctype>

namespace {
bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// The folder part of a path, without its last separator; "" for a bare name.
std::string_view Folder(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

bool IsDriveLetterPath(std::string_view path) {
  // The cast matters because std::isalpha is undefined for negative values, which a plain char
  // above 0x7F can have.
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}
}  // namespace

std::vector<std::string> HelpPageCandidates(std::string_view programPath) {
  // Windows paths keep their backslashes; the URL turns them into slashes.
  const char separator = programPath.find('\\') != std::string_view::npos ? '\\' : '/';
  const std::string_view bin = Folder(programPath);
  // For "/usr/bin/dorvane" bin is "/usr/bin" and prefix is "/usr", so the second candidate is
  // "/usr/share/dorvane/help/index.html".
  const std::string_view prefix = Folder(bin);
  const auto join = [separator](std::string_view folder, std::initializer_list<const char*> names) {
    std::string path(folder);
    for (const char* name : names) path += separator + std::string(name);
    return path;
  };
  return {join(bin, {"help", "index.html"}),
          join(prefix, {"share", "dorvane", "help", "index.html"})};
}

std::string FileUrl(std::string_view path) {
  std::string url = "file://";
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    path.remove_prefix(2);  // \\server\share\...: the server is the URL's host
  } else if (!path.starts_with('/')) {
    // A drive path needs this third slash to leave the host empty; a path starting with "/" brings
    // its own.
    url += '/';
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (IsSeparator(path[i])) {
      // The test for ASCII comes first so that no locale can count a higher byte as a letter.
      // UTF-8 text is encoded byte by byte: "é" becomes "%C3%A9".
      url += '/';
    } else if ((byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' ||
               byte == '~' || (i == 1 && byte == ':' && IsDriveLetterPath(path))) {
      url += static_cast<char>(byte);
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0x0F];
    }
  }
  return url;
}

std::string LocalHelpPageAddress(std::string_view programPath,
                                 const std::function<bool(const std::string&)>& exists) {
  const std::vector<std::string> candidates = HelpPageCandidates(programPath);
  for (const std::string& candidate : candidates)
    if (exists(candidate)) return FileUrl(candidate);
  // HelpPageCandidates returns two entries whatever the path, so front() has an element to return.
  return FileUrl(candidates.front());
}
