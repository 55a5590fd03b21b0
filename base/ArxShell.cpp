#include "base/ArxShell.h"

#include "ed/frame.h"
#include "ui/wnd.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxShell)

void ArxShell::Arx_sendCommandToAutoCAD(CString command) {
  CWnd* commandLine = acedGetAcadDockCmdLine();
  if (!commandLine) return;
  command.Trim();
  command.MakeUpper();
  command += L' ';
  for (int i = 0; i < command.GetLength(); ++i) commandLine->SendMessage(WM_CHAR, static_cast<WPARAM>(command[i]), 0);
}
