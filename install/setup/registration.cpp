/*
 * Registers the copied controls and writes the registry entries for the product, the AutoCAD
 * profiles and the uninstaller. RegisterControls lists the installed Controls folder, so the files
 * have to be copied before it runs. The product and uninstall keys are also logged.
 */
#include "acad_profile.h"
#include "product.h"
#include "reg_helpers.h"
#include "rx/text_codec.h"
#include "setup_thread.h"
#include "win/library.h"

BOOL CSetupThread::RegisterServer(const std::string& path) {
  const HMODULE module = LoadLibraryW(korvelFromGbk(path).c_str());
  if (!module) return FALSE;
  using RegisterFunction = long (*)();
  const auto regist = reinterpret_cast<RegisterFunction>(GetProcAddress(module, "DllRegisterServer"));
  // A missing entry point or any result but 0 counts as not registered. The module stays loaded
  // until the call has returned.
  const BOOL registered = regist && regist() == 0 ? TRUE : FALSE;
  FreeLibrary(module);
  return registered;
}

void CSetupThread::RegisterControls() {
  const std::string folder = m_destinationFolder + "Controls\\";
  std::vector<std::string> names;
  ListFiles(folder, "*.ocx", names);
  for (const std::string& name : names) {
    RegisterServer(folder + name);
    // Logged whatever RegisterServer answered, so the log names each control that was tried.
    LogRegCtrl(folder + name);
  }
}

void CSetupThread::WriteRegistry() {
  RegWriteMachineString(kProductKey, "installPath", m_destinationFolder);
  RegWriteMachineString(kProductKey, "Ver", "6.00");
  LogRegKey(HKEY_LOCAL_MACHINE, kProductKey);
  for (const AcadRelease& release : acadReleases())
    for (const std::string& prefix : release.profilePrefixes) {
      std::string acadFolder;
      if (!FindAutoCADRelease(release, prefix, acadFolder)) continue;
      WriteAcadProfile(release, m_destinationFolder, acadFolder);
      // The first prefix that finds the release settles it, so a release gets at most one profile.
      break;
    }
  const std::string uninstall = AppendPath(m_destinationFolder, kUninstallProgram);
  RegWriteMachineString(kUninstallKey, "DisplayName", korvelToGbk(L"园林景观设计软件 KORVEL V6.0"));
  RegWriteMachineString(kUninstallKey, "UninstallString", uninstall);
  LogRegKey(HKEY_LOCAL_MACHINE, kUninstallKey);
}
