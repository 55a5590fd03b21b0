#include "common/send_command_string.h"

#include "db/database.h"
#include "ed/docman.h"
#include "ed/frame.h"
#include "ui/messages.h"

void SendCommandString(const CString& command, bool cancelRunning) {
  if (!acdbHostApplicationServices()->workingDatabase()) return;
  acedGetAcadDockCmdLine()->PostMessage(WM_SETFOCUS, 0, 0);
  AcApDocument* doc = acDocManager->curDocument();
  // A refused lock does not keep the string back; only a lock that was granted is released.
  const bool locked = acDocManager->lockDocument(doc, AcAp::kWrite, nullptr, nullptr, true) == Acad::eOk;
  if (cancelRunning) {
    CWnd* textWindow = acedGetAcadTextCmdLine();
    textWindow->SendMessage(WM_CHAR, VK_ESCAPE, 0);
    textWindow->SendMessage(WM_CHAR, VK_ESCAPE, 0);
  }
  acDocManager->sendStringToExecute(doc, command, true, false, true);
  if (locked) acDocManager->unlockDocument(doc);
  acDocManager->setCurDocument(doc, AcAp::kNone, false);
}
