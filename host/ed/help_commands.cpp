// HELP (and ?, and F1 at a terminal) prints how to work at the command line;
// COMMANDS lists the commands: each module command with its module and what
// it does (the line its module's command table gives it), then the host's
// own commands by name.
#include <algorithm>
#include <string>

#include "ed/cmdline.h"
#include "ed/cmdstack.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"

namespace korvel {
namespace {

constexpr const wchar_t* kHelp =
    L"\nKORVEL 命令行"
    L"\n  输入命令名后按 Enter 运行；Esc 或 Ctrl-C 取消正在运行的命令；上下箭头翻阅输入过的行。"
    L"\n  COMMANDS     列出所有命令：名称、所属模块和用途"
    L"\n  QSAVE、SAVE  保存图形（没有文件名时先询问）；SAVEAS 另存为；OPEN 打开图形；NEW 新建图形"
    L"\n  QUIT、EXIT   退出（空的命令提示处按 Ctrl-D 亦然）；图形有未保存的改动时先询问是否保存（提示中的 * 表示有未保存的改动）"
    L"\n  点：x,y 或 x,y,z；@dx,dy 相对上一点；@距离<角度 为极坐标，角度以度计"
    L"\n  对话框打开时，以 @ 开头的行操作它：@set ID 文字、@select ID 序号或文字、@check ID 0|1、"
    L"\n    @click ID（1 为确定，2 为取消）、@show [ID] 列出控件；消息框：@msgbox yes|no|ok|cancel"
    L"\n  脚本：korvelcad --script 文件，每行一个输入，*cancel* 即 Esc；korvelcad --help 列出程序选项。";

void helpCommand() { commandMessage(kHelp); }

std::wstring padded(std::wstring text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), L' ');
  return text + L" ";
}

void commandsCommand() {
  std::wstring list = L"\n命令                 模块                    用途";
  for (const AcEdCommand* c : acedRegCmds->commands()) {
    const std::wstring module = c->moduleName.empty() ? c->groupName : c->moduleName;
    list += L"\n" + padded(c->globalName, 20) + padded(module, 23) + c->description;
  }
  std::vector<std::wstring> host = CommandLine::instance().hostCommandNames();
  std::sort(host.begin(), host.end());
  list += L"\n主机命令:";
  for (const std::wstring& name : host) list += L" " + name;
  commandMessage(list);
}

}  // namespace

void registerHelpCommands(CommandLine& line) {
  line.registerHostCommand(L"HELP", helpCommand, false);
  line.registerHostCommand(L"?", helpCommand, false);
  line.registerHostCommand(L"COMMANDS", commandsCommand, false);
}

}  // namespace korvel
