#pragma once
// The dynamic linker: loads modules (.arx shared objects) from the install
// folder, sends them their init and unload messages, and keeps the list of
// loaded applications by bare file name.
#include <string>
#include <vector>

#include "rx/appmsg.h"
#include "rx/types.h"

class AcRxDynamicLinker {
 public:
  // Loads a module by file name or path and sends it kInitAppMsg. A bare
  // name is looked for in the install folder; names are matched without
  // regard to case, and "\\" separators are accepted. A module already
  // loaded under the same name is not loaded again (true). With printit
  // false a failure prints nothing.
  bool loadModule(const ACHAR* fileName, bool printit, bool asCmd = false);
  // Sends kUnloadAppMsg and unloads. A locked module, or one whose entry
  // point refuses the message, stays loaded (false).
  bool unloadModule(const ACHAR* fileName, bool printit);

  // Called by a module's entry point with the appId it was given.
  bool unlockApplication(void* appId) const;
  bool lockApplication(void* appId) const;
  bool registerAppMDIAware(void* appId) const;
  bool registerAppNotMDIAware(void* appId) const;
  bool isApplicationLocked(const ACHAR* appName) const;

  // Sets the folder bare names are looked for in: the host's install
  // folder (korvelSetInstallFolder), which other file look-ups share.
  void setModuleFolder(const std::wstring& folder);
  // The bare file name of the module whose kInitAppMsg is being handled
  // (the innermost, when a module loads others as it starts); empty when
  // none is starting.
  std::wstring startingAppName() const;
  // Bare file names of the loaded modules, in load order.
  std::vector<std::wstring> loadedAppNames() const;
  // Unloads every module, newest first (at the end of a session).
  void unloadAll();

  static AcRxDynamicLinker& instance();

 private:
  struct Module;
  Module* find(const std::wstring& name) const;
  Module* fromAppId(void* appId) const;
  void report(bool printit, const ACHAR* format, const std::wstring& name) const;

  std::vector<Module*> modules_;
  std::vector<Module*> starting_;
};

#define acrxDynamicLinker (&AcRxDynamicLinker::instance())

bool acrxLoadApp(const ACHAR* appName, bool asCmd = false);
bool acrxUnloadApp(const ACHAR* appName, bool asCmd = false);
// The loaded applications as an AcArray<void*> whose entries are ACHAR*
// names. The caller owns both: each name is freed with delete[], the list
// with delete (acrxFreeLoadedApps does both).
void* acrxLoadedApps();
void acrxFreeLoadedApps(void* apps);
