#pragma once
// The tools module's command table: the commands of the groups "GALLERYTOOLS" and "TARVOTOOLS", each with the
// title it prints when it starts (none for GROUPONOFF) and its body.
#include <span>

struct ToolsCommand {
  const wchar_t* name;
  const wchar_t* group;
  const wchar_t* title;  // printed when the command starts; null for none
  void (*body)();
};

// The commands in the order they are registered.
std::span<const ToolsCommand> ToolsCommandTable();
// The function registered for each row of the table: prints the row's title and runs its body.
std::span<void (*const)()> ToolsCommandHandlers();

// GROUPONOFF: switches group selection (PICKSTYLE 1) off when it is on, else on.
void GroupOnOff();
// DISTILLENTPARA: the current drawing's entity property tip.
void DistillCurrentEntPara();
