#pragma once
// CTKCmdReactor: after every command (ended, cancelled or failed) it looks at
// the registry value "vendrixPath", where a program outside the system hands
// over a drawing, empties it, and opens the drawing when the file exists.
#include <string>

#include "ed/editor.h"

class CTKCmdReactor : public AcEditorReactor {
 public:
  void commandEnded(const ACHAR* cmdStr) override { CheckHandOver(cmdStr); }
  void commandCancelled(const ACHAR* cmdStr) override { CheckHandOver(cmdStr); }
  void commandFailed(const ACHAR* cmdStr) override { CheckHandOver(cmdStr); }

 private:
  static void CheckHandOver(const ACHAR* cmdStr);
};

// Asks for the drawing to be opened as a new document from the application
// context; nothing happens without a current document.
void OpenDrawingInAppContext(const std::wstring& path);
