#pragma once
// The command group TARVOSOFT: one row per command, in the order of
// registration. A row's handler prints the command's title and calls its
// body (TitledCommand, rows made by Titled); a few commands are their own handler.
#include <algorithm>
#include <cstddef>
#include <span>

#include "ed/cmdstack.h"
#include "ed/printf.h"

struct TarvoSoftCommand {
  const wchar_t* name;
  AcRxFunctionPtr handler;
  // What the command does, as it prints it when it starts; null for a command that prints no title.
  const wchar_t* title = nullptr;
};

// The commands in the order they are registered.
std::span<const TarvoSoftCommand> TarvoSoftCommandTable();

// A command title as a template argument, so that each row gets a handler of its own.
template <std::size_t N>
struct CommandTitle {
  wchar_t text[N];
  constexpr CommandTitle(const wchar_t (&title)[N]) { std::copy_n(title, N, text); }
};

template <CommandTitle Title, void (*Body)()>
void TitledCommand() {
  acutPrintf(L"%s", Title.text);
  Body();
}

// A row whose handler prints the title, then runs the body.
template <CommandTitle Title, void (*Body)()>
constexpr TarvoSoftCommand Titled(const wchar_t* name) {
  return {name, TitledCommand<Title, Body>, Title.text};
}

// GETID: prints the id of each picked entity until a pick finds nothing, Enter or Esc.
void CmdGetId();
// TREECAL: prints its title only.
void CmdTreeCal();
