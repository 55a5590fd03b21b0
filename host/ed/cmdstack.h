#pragma once
// Registered commands: each module adds its commands to a group of its own
// and removes the group when it unloads. Names are compared without regard
// to case. A command remembers the module that was starting when it was
// added.
#include <string>
#include <vector>

#include "rx/errors.h"
#include "rx/types.h"

using AcRxFunctionPtr = void (*)();

constexpr Adesk::Int32 ACRX_CMD_MODAL = 0x00000000;
constexpr Adesk::Int32 ACRX_CMD_TRANSPARENT = 0x00000001;
constexpr Adesk::Int32 ACRX_CMD_USEPICKSET = 0x00000002;
constexpr Adesk::Int32 ACRX_CMD_REDRAW = 0x00000004;
constexpr Adesk::Int32 ACRX_CMD_NOPERSPECTIVE = 0x00000008;
constexpr Adesk::Int32 ACRX_CMD_NOTILEMODE = 0x00000020;
constexpr Adesk::Int32 ACRX_CMD_NOPAPERSPACE = 0x00000040;
constexpr Adesk::Int32 ACRX_CMD_UNDEFINED = 0x00000200;
constexpr Adesk::Int32 ACRX_CMD_INPROGRESS = 0x00000400;
constexpr Adesk::Int32 ACRX_CMD_DEFUN = 0x00000800;
constexpr Adesk::Int32 ACRX_CMD_NOINTERNALLOCK = 0x00004000;
constexpr Adesk::Int32 ACRX_CMD_DOCREADLOCK = 0x00080000;
constexpr Adesk::Int32 ACRX_CMD_DOCEXCLUSIVELOCK = 0x00100000;
constexpr Adesk::Int32 ACRX_CMD_SESSION = 0x00200000;

class AcEdCommand {
 public:
  std::wstring groupName;
  std::wstring globalName;
  std::wstring localName;
  Adesk::Int32 flags = 0;
  AcRxFunctionPtr function = nullptr;
  int functionCode = -1;
  // The module that registered the command (its file name), and the line
  // the command list shows for it.
  std::wstring moduleName;
  std::wstring description;
};

class AcEdCommandStack {
 public:
  // A name already in the group (global or local) gives eDuplicateKey and
  // leaves the group as it was.
  Acad::ErrorStatus addCommand(const ACHAR* groupName, const ACHAR* globalName, const ACHAR* localName,
                               Adesk::Int32 flags, AcRxFunctionPtr function, void* uiContext = nullptr,
                               int functionCode = -1, void* resourceHandle = nullptr,
                               AcEdCommand** commandOut = nullptr);
  Acad::ErrorStatus removeCmd(const ACHAR* groupName, const ACHAR* globalName);
  Acad::ErrorStatus removeGroup(const ACHAR* groupName);
  // By global name across all groups, newest group first.
  AcEdCommand* lookupGlobalCmd(const ACHAR* globalName);
  AcEdCommand* lookupLocalCmd(const ACHAR* localName);
  AcEdCommand* lookupCmd(const ACHAR* name, bool globalFlag);
  std::vector<std::wstring> groupNames() const;
  // Every registered command, group by group in registration order.
  std::vector<const AcEdCommand*> commands() const;
  // Gives a command the line the command list shows for it: what it does,
  // as the module's command table says (the title the command prints as it
  // starts: line breaks, and a colon at its end, are dropped).
  Acad::ErrorStatus describeCommand(const ACHAR* groupName, const ACHAR* globalName, const ACHAR* description);

  static AcEdCommandStack& instance();

 private:
  struct Group {
    std::wstring name;
    std::vector<AcEdCommand*> commands;
  };
  Group* findGroup(const std::wstring& name);
  std::vector<Group> groups_;
};

#define acedRegCmds (&AcEdCommandStack::instance())
