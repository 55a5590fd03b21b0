#pragma once
// Closes a registry key when it leaves scope.
#include "win/registry.h"

class RegKeyGuard {
public:
  RegKeyGuard() = default;
  explicit RegKeyGuard(HKEY key) : key_(key) {}
  RegKeyGuard(const RegKeyGuard&) = delete;
  RegKeyGuard& operator=(const RegKeyGuard&) = delete;
  ~RegKeyGuard() {
    if (key_) RegCloseKey(key_);
  }

  HKEY get() const { return key_; }
  // For the functions that open a key into an HKEY*: closes the key held first.
  PHKEY put() {
    if (key_) RegCloseKey(key_);
    key_ = nullptr;
    return &key_;
  }

private:
  HKEY key_ = nullptr;
};
