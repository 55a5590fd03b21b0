#include "ui/resources.h"

#include "ui/resource_registry.h"

namespace korvel_ui {

ResourceRegistry& ResourceRegistry::instance() {
  static ResourceRegistry registry;
  return registry;
}

ResourceRegistry::Module* ResourceRegistry::find(HINSTANCE handle) {
  if (!handle || !korvelModuleName(handle)) return nullptr;
  return &modules_[handle];
}

std::vector<ResourceRegistry::Module*> ResourceRegistry::searchOrder() {
  std::vector<Module*> order;
  Module* current = find(current_);
  if (current) order.push_back(current);
  for (HINSTANCE handle : korvelModuleHandles()) {
    if (handle != current_) order.push_back(find(handle));
  }
  return order;
}

}  // namespace korvel_ui

using korvel_ui::ResourceRegistry;

void korvelAddString(HINSTANCE module, UINT id, const wchar_t* text) {
  auto& r = ResourceRegistry::instance();
  std::lock_guard lock(r.mutex());
  if (auto* m = r.find(module)) m->strings[id] = text ? text : L"";
}

const wchar_t* korvelFindString(UINT id) {
  auto& r = ResourceRegistry::instance();
  std::lock_guard lock(r.mutex());
  for (auto* m : r.searchOrder()) {
    auto it = m->strings.find(id);
    if (it != m->strings.end()) return it->second.c_str();
  }
  return nullptr;
}

HINSTANCE AfxGetResourceHandle() {
  auto& r = ResourceRegistry::instance();
  std::lock_guard lock(r.mutex());
  return r.current();
}

void AfxSetResourceHandle(HINSTANCE module) {
  auto& r = ResourceRegistry::instance();
  std::lock_guard lock(r.mutex());
  r.setCurrent(module);
}

void korvelAddDialogTemplate(HINSTANCE module, DialogTemplate dialog) {
  auto& r = ResourceRegistry::instance();
  std::lock_guard lock(r.mutex());
  if (auto* m = r.find(module)) m->dialogs[dialog.id] = std::move(dialog);
}

const DialogTemplate* korvelFindDialogTemplate(UINT id) {
  auto& r = ResourceRegistry::instance();
  std::lock_guard lock(r.mutex());
  for (auto* m : r.searchOrder()) {
    auto it = m->dialogs.find(id);
    if (it != m->dialogs.end()) return &it->second;
  }
  return nullptr;
}

const DialogTemplate* korvelFindDialogTemplateIn(HINSTANCE module, UINT id) {
  auto& r = ResourceRegistry::instance();
  std::lock_guard lock(r.mutex());
  auto* m = r.find(module);
  if (!m) return nullptr;
  auto it = m->dialogs.find(id);
  return it == m->dialogs.end() ? nullptr : &it->second;
}
