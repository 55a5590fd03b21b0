// UNDO and U: take back the drawing's undo steps. "UNDO" "BE" opens a group
// that "UNDO" "E" closes, so that what happens in between is one step;
// "UNDO" n takes back the newest n steps. Inside a command, only the steps
// that command made can be taken back: an undo with none does nothing.
#include <string>

#include "db/database.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/prompts.h"

namespace korvel {
namespace {

void undoCommand() {
  acedInitGet(RSG_NOZERO | RSG_NONEG, L"BEgin End");
  int count = 1;
  int status = acedGetInt(L"\n输入要放弃的操作数目或 [开始(BE)/结束(E)] <1>: ", &count);
  if (status == RTNONE) count = 1;
  else if (status == RTKWORD) {
    const std::wstring keyword = lastKeyword();
    AcDbDatabase* db = workingDb();
    if (!db) return;
    if (keyword == L"BEgin") return db->beginUndoGroup();
    if (db->undoDepth() > CommandLine::instance().commandUndoDepth()) return db->endUndoGroup();
    return;
  } else if (status != RTNORM) {
    return;
  }
  undoSteps(count);
}

void uCommand() { undoSteps(1); }

}  // namespace

void registerUndoCommands(CommandLine& line) {
  line.registerHostCommand(L"UNDO", undoCommand, false);
  line.registerHostCommand(L"U", uCommand, false);
}

}  // namespace korvel
