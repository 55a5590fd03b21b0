#pragma once
// Closes a folder search when it goes out of scope.
#include "win/findfile.h"

class FindGuard {
 public:
  explicit FindGuard(HANDLE handle) : handle_(handle) {}
  ~FindGuard() {
    if (valid()) FindClose(handle_);
  }
  FindGuard(const FindGuard&) = delete;
  FindGuard& operator=(const FindGuard&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};
