#pragma once
// The exception kind the components raise, and the file question the help command asks.
#include <stdexcept>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }
  std::string Message;
};

// Whether a regular file (or a link to one) is at the path; false when it cannot be told.
bool FileExists(const std::string& path);
