#pragma once
// Closes a database object that was opened through a pointer (tables, records) when it leaves scope.
template <typename T>
class CloseGuard {
 public:
  CloseGuard() = default;
  explicit CloseGuard(T* object) : object_(object) {}
  CloseGuard(const CloseGuard&) = delete;
  CloseGuard& operator=(const CloseGuard&) = delete;
  ~CloseGuard() {
    if (object_) object_->close();
  }

  // For the functions that open into a T*&.
  T*& put() { return object_; }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};
