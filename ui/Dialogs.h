#pragma once
// The modal dialogs: a one-line text query and a message box.
#include <string>

// Returns true and the edited text when the user confirms; Value is unchanged otherwise.
bool InputQuery(const std::string& ACaption, const std::string& APrompt, std::string& Value);
// A message box titled with the application's title.
void ShowMessage(const std::string& Msg);
