#pragma once
// Internal to host/ui: the process-wide table of modules' resources, kept by
// the module handles that host/win gives out.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ui/dialog_template.h"
#include "ui/menu.h"
#include "ui/resources.h"

namespace korvel_ui {

class ResourceRegistry {
 public:
  struct Module {
    std::map<UINT, std::wstring> strings;
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, std::vector<MenuItemTemplate>> menus;
  };

  static ResourceRegistry& instance();
  std::mutex& mutex() { return mutex_; }

  // The resources of a module handle; null when the handle names no module.
  Module* find(HINSTANCE handle);
  // The current resource module first, then the others in registration order.
  std::vector<Module*> searchOrder();
  HINSTANCE current() const { return current_; }
  void setCurrent(HINSTANCE handle) { current_ = handle; }

 private:
  std::mutex mutex_;
  std::map<HINSTANCE, Module> modules_;
  HINSTANCE current_ = nullptr;
};

}  // namespace korvel_ui
