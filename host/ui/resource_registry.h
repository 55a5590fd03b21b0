#pragma once
// Internal to host/ui: the process-wide table of modules and their resources.
#include <map>
#include <memory>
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
    std::wstring name;
    std::map<UINT, std::wstring> strings;
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, std::vector<MenuItemTemplate>> menus;
  };

  static ResourceRegistry& instance();
  std::mutex& mutex() { return mutex_; }

  HINSTANCE module(const wchar_t* name);
  Module* find(HINSTANCE handle);
  // The current resource module first, then the others in registration order.
  std::vector<Module*> searchOrder();
  HINSTANCE current() const { return current_; }
  void setCurrent(HINSTANCE handle) { current_ = handle; }

 private:
  static HINSTANCE handleOf(Module& m) { return reinterpret_cast<HINSTANCE>(&m); }
  std::mutex mutex_;
  std::vector<std::unique_ptr<Module>> modules_;
  HINSTANCE current_ = nullptr;
};

}  // namespace korvel_ui
