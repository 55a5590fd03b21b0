#pragma once
// Loading the system's modules when korvelcad starts.
namespace korvelcad {
// Loads the modules from the install folder (korvelInstallFolder) in the
// system's start order, the shell's loader first when it is there. Modules
// that are missing or fail to load are passed over without a message, as
// the loader does.
void loadModules();
}  // namespace korvelcad
