#pragma once
// Loading the system's modules when korvelcad starts.
namespace korvelcad {
// Loads the modules from the install folder (korvelInstallFolder) in the
// system's start order, the shell's loader first when it is there, then the
// applications of the start-up list: Support\acad.rx of the install folder
// (the support folder that the product's profile puts first on the support
// path), one module file a line. Modules that are missing or fail to load
// are passed over without a message, as the loader does.
void loadModules();
}  // namespace korvelcad
