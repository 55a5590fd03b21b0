#pragma once
// CKORVELApp: the launcher's start. With "always" remembered and the
// remembered release's shortcut in place it opens that shortcut at once;
// otherwise it runs the dialog. The program ends either way.
#include <string>

class CKORVELApp {
 public:
  // Runs the program; false, as the program ends after it.
  bool InitInstance();
  // "installPath" of the product key with a trailing backslash; empty when it is not there.
  static std::string ReadInstallFolder();
  // White space trimmed from both ends.
  static std::string TrimmedText(const std::string& text);
};
