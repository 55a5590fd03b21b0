#include "win/dynlinker.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include "rx/array.h"
#include "rx/nocase.h"
#include "rx/text_copy.h"
#include "win/module.h"
#include "win/paths.h"

namespace fs = std::filesystem;

// The host prints through the editor when one is linked in; the linker only
// needs a way to show a message when a caller asks it to.
int acutPrintf(const ACHAR* format, ...);

using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);

struct AcRxDynamicLinker::Module {
  std::wstring name;
  void* handle = nullptr;
  EntryPoint entry = nullptr;
  // Applications are locked until their entry point unlocks them.
  mutable bool locked = true;
  mutable bool mdiAware = false;
};

namespace {

// The file a module name refers to: a path as given, "\\" separators and
// the case of names forgiven; a bare name in the install folder.
fs::path resolveModule(const std::wstring& given) {
  std::wstring path = given;
  if (korvelForwardSlashes(given).find(L'/') == std::wstring::npos) path = korvelInstallFolder() + given;
  fs::path file(korvelFindWithoutCase(korvelHostPath(path)));
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return {};
  return file;
}

// The entry point of this very object: dlsym also searches the module's
// dependencies, and a module linked to another module would otherwise be
// handed that one's entry point.
EntryPoint ownEntryPoint(void* handle, const fs::path& file) {
  void* sym = dlsym(handle, "acrxEntryPoint");
  if (!sym) return nullptr;
  Dl_info info{};
  if (!dladdr(sym, &info) || !info.dli_fname) return nullptr;
  std::error_code ec;
  if (!fs::equivalent(fs::path(info.dli_fname), file, ec)) return nullptr;
  return reinterpret_cast<EntryPoint>(sym);
}

}  // namespace

AcRxDynamicLinker& AcRxDynamicLinker::instance() {
  static AcRxDynamicLinker linker;
  return linker;
}

void AcRxDynamicLinker::report(bool printit, const ACHAR* format, const std::wstring& name) const {
  if (printit) acutPrintf(format, name.c_str());
}

AcRxDynamicLinker::Module* AcRxDynamicLinker::find(const std::wstring& name) const {
  const std::wstring base = korvelWideName(korvelFilePath(korvelForwardSlashes(name)).filename());
  for (Module* m : modules_)
    if (korvel::equalsNoCase(m->name, base)) return m;
  return nullptr;
}

AcRxDynamicLinker::Module* AcRxDynamicLinker::fromAppId(void* appId) const {
  for (Module* m : modules_)
    if (m == appId) return m;
  return nullptr;
}

bool AcRxDynamicLinker::loadModule(const ACHAR* fileName, bool printit, bool) {
  if (!fileName || !*fileName) return false;
  if (find(fileName)) return true;
  fs::path file = resolveModule(fileName);
  if (file.empty()) {
    report(printit, L"\n找不到应用程序 %s。", fileName);
    return false;
  }
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    report(printit, L"\n无法加载应用程序 %s。", fileName);
    return false;
  }
  EntryPoint entry = ownEntryPoint(handle, file);
  if (!entry) {
    dlclose(handle);
    report(printit, L"\n%s 不是应用程序模块。", fileName);
    return false;
  }
  auto* module = new Module{korvelWideName(file.filename()), handle, entry};
  // Listed before the init message so the module sees itself as loaded.
  modules_.push_back(module);
  starting_.push_back(module);
  const AcRx::AppRetCode started = entry(AcRx::kInitAppMsg, module);
  starting_.pop_back();
  if (started != AcRx::kRetOK) {
    modules_.erase(std::find(modules_.begin(), modules_.end(), module));
    dlclose(handle);
    delete module;
    report(printit, L"\n应用程序 %s 初始化失败。", fileName);
    return false;
  }
  return true;
}

bool AcRxDynamicLinker::unloadModule(const ACHAR* fileName, bool printit) {
  if (!fileName) return false;
  Module* module = find(fileName);
  if (!module) {
    report(printit, L"\n应用程序 %s 未加载。", fileName);
    return false;
  }
  if (module->locked) {
    report(printit, L"\n应用程序 %s 不允许卸载。", fileName);
    return false;
  }
  if (module->entry(AcRx::kUnloadAppMsg, module) != AcRx::kRetOK) {
    report(printit, L"\n应用程序 %s 拒绝卸载。", fileName);
    return false;
  }
  modules_.erase(std::find(modules_.begin(), modules_.end(), module));
  dlclose(module->handle);
  delete module;
  return true;
}

std::wstring AcRxDynamicLinker::startingAppName() const { return starting_.empty() ? L"" : starting_.back()->name; }

void AcRxDynamicLinker::unloadAll() {
  while (!modules_.empty()) {
    Module* module = modules_.back();
    modules_.pop_back();
    module->entry(AcRx::kUnloadAppMsg, module);
    dlclose(module->handle);
    delete module;
  }
}

bool AcRxDynamicLinker::unlockApplication(void* appId) const {
  Module* m = fromAppId(appId);
  if (!m) return false;
  m->locked = false;
  return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId) const {
  Module* m = fromAppId(appId);
  if (!m) return false;
  m->locked = true;
  return true;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) const {
  Module* m = fromAppId(appId);
  if (!m) return false;
  m->mdiAware = true;
  return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) const {
  Module* m = fromAppId(appId);
  if (!m) return false;
  m->mdiAware = false;
  return true;
}

bool AcRxDynamicLinker::isApplicationLocked(const ACHAR* appName) const {
  Module* m = appName ? find(appName) : nullptr;
  return m && m->locked;
}

std::vector<std::wstring> AcRxDynamicLinker::loadedAppNames() const {
  std::vector<std::wstring> names;
  for (Module* m : modules_) names.push_back(m->name);
  return names;
}

void AcRxDynamicLinker::setModuleFolder(const std::wstring& folder) { korvelSetInstallFolder(folder); }

bool acrxLoadApp(const ACHAR* appName, bool asCmd) { return acrxDynamicLinker->loadModule(appName, false, asCmd); }

bool acrxUnloadApp(const ACHAR* appName, bool) { return acrxDynamicLinker->unloadModule(appName, false); }

void* acrxLoadedApps() {
  auto* apps = new AcArray<void*>();
  for (const std::wstring& name : acrxDynamicLinker->loadedAppNames()) {
    apps->append(korvelNewText(name));
  }
  return apps;
}

void acrxFreeLoadedApps(void* apps) {
  auto* list = static_cast<AcArray<void*>*>(apps);
  if (!list) return;
  for (int i = 0; i < list->length(); ++i) delete[] static_cast<ACHAR*>(list->at(i));
  delete list;
}
