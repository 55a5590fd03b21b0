#pragma once
// The commands of the group TARVOARCHITECTURE: each command function prints its title and runs its body.
#include <span>

struct ArchCommand {
  const wchar_t* name;
  const wchar_t* title;
  void (*body)();
  // The registered command function: prints the title, then runs the body.
  void (*function)();
};

// The commands in the order they are registered.
std::span<const ArchCommand> ArchCommandTable();
