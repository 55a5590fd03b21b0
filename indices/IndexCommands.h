#pragma once
// The planning-index module's command table: each row's name, the title printed
// first, the body and the registered function.
#include <span>

struct IndexCommand {
  const wchar_t* name;
  const wchar_t* title;
  void (*body)();
  void (*function)();
};

std::span<const IndexCommand> IndexCommandTable();
