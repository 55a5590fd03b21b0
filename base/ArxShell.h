#pragma once
// Types a command into the docked command line, as if the user had entered it at the keyboard.
#include "base/base_export.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxShell {
  KORVEL_BASE_STATIC_CLASS(ArxShell)

  // Trims the command, turns it to upper case and types it followed by one blank, one character at a
  // time. Nothing happens when there is no command-line window.
  static void Arx_sendCommandToAutoCAD(CString command);
};
