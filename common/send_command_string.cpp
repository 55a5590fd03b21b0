#include "common/send_command_string.h"

#include "db/database.h"
#include "ed/docman.h"
#include "ed/frame.h"
#include "ui/messages.h"

void SendCommandString(const CString& command) {
  if (!acdbHostApplicationServices()->workingDatabase()) return;
  acedGetAcadDockCmdLine()->PostMessage(WM_SETFOCUS, 0, 0);
  AcApDocument* doc = acDocManager->curDocument();
  acDocManager->lockDocument(doc, AcAp::kWrite, nullptr, nullptr, true);
  acDocManager->sendStringToExecute(doc, command, true, false, true);
  acDocManager->unlockDocument(doc);
  acDocManager->setCurDocument(doc, AcAp::kNone, false);
}
