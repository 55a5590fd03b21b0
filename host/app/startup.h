#pragma once
// Loading the system's modules when korvelcad starts.
#include <string>

namespace korvelcad {
// Loads the modules from the install folder in the system's start order,
// the shell's loader first when it is there. Modules that are missing or
// fail to load are passed over without a message, as the loader does.
void loadModules(const std::string& installFolder);
}  // namespace korvelcad
