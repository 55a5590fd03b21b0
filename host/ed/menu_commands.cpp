// MENU and REINIT. The host has no menus of its own to load: MENU checks
// that the customization file exists and records its name (MENUNAME,
// without the extension); REINIT takes the reinitialization request in
// RE-INIT (16: read the command aliases again) and clears it; TOOLBAR, the toolbar customization
// dialog, has nothing to show without a screen.
#include <filesystem>
#include <string>

#include "ed/aliases.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/prompts.h"
#include "ed/sysvars.h"
#include "ui/file.h"
#include "win/paths.h"

namespace korvel {
namespace {

void menuCommand() {
  std::wstring file;
  if (promptFileName(L"\n输入要加载的自定义文件名: ", file) != RTNORM || file.empty()) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(korvelHostPath(file), ec)) {
    commandMessage(L"\n找不到自定义文件 \"" + file + L"\"。");
    return;
  }
  // The name without its extension, in its folder.
  const CString fileName = korvelFileNameOf(file.c_str());
  file.resize(file.size() - static_cast<size_t>(fileName.GetLength() - korvelFileTitleOf(fileName).GetLength()));
  SysVarValue v;
  v.type = VarType::kString;
  v.stringValue = file;
  setSysVarInternal(L"MENUNAME", v);
}

// RE-INIT 16 asks for the alias file to be read again.
void reinitCommand() {
  if (sysVarShort(L"RE-INIT") & 16) loadCommandAliases();
  setSysVarShort(L"RE-INIT", 0);
}

}  // namespace

void registerMenuCommands(CommandLine& line) {
  line.registerHostCommand(L"MENU", menuCommand, false);
  line.registerHostCommand(L"REINIT", reinitCommand, false);
  line.registerHostCommand(L"TOOLBAR", [] {}, false);
}

}  // namespace korvel
