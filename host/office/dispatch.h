#pragma once
// The handle the modules receive for an office document or table. It is counted: whoever receives one gives it
// back with Release, and the object goes when the last holder has released it.
#include <atomic>

class IDispatch {
 public:
  IDispatch(const IDispatch&) = delete;
  IDispatch& operator=(const IDispatch&) = delete;

  unsigned long AddRef();
  // Returns the holders left; at 0 the object is destroyed.
  unsigned long Release();

 protected:
  IDispatch() = default;
  virtual ~IDispatch();

 private:
  std::atomic<unsigned long> references_{1};
};
