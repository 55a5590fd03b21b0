#pragma once
// The commands of the group PLOMVENDRIX: VENDRIX opens the browser plain,
// DEFINEVENDRIX at a category the user chooses, and each INSERT command at
// its fixed category, after printing its prompt.
#include <span>

struct VendrixCommand {
  const wchar_t* name;
  const wchar_t* preset;  // root\level-1\level-2; null for VENDRIX and DEFINEVENDRIX
  const wchar_t* prompt;
  void (*function)();
};

// The 53 commands in the order they are registered.
std::span<const VendrixCommand> VendrixCommandTable();

void CmdVendrix();
void CmdDefineVendrix();
// Opens the browser (at `preset` unless it is empty), under the module's resources.
void RunVendrixBrowser(const wchar_t* preset);
