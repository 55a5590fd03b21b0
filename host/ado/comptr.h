#pragma once
// The smart pointers through which the modules hold connections and
// recordsets: CreateInstance with the class's name ("ADODB.Connection",
// "ADODB.Recordset"), then -> to reach the object.
#include <memory>
#include <string>
#include <string_view>

#include "ado/comtypes.h"

// Whether className is upperName, ASCII letters compared without regard to case.
inline bool korvelIsClassName(const wchar_t* className, std::wstring_view upperName) {
  const std::wstring_view given = className ? className : L"";
  if (given.size() != upperName.size()) return false;
  for (std::size_t i = 0; i < given.size(); ++i) {
    const wchar_t c = given[i] >= L'a' && given[i] <= L'z' ? static_cast<wchar_t>(given[i] - L'a' + L'A') : given[i];
    if (c != upperName[i]) return false;
  }
  return true;
}

template <typename T>
class KorvelComPtr {
public:
  KorvelComPtr() = default;
  KorvelComPtr(std::nullptr_t) {}
  explicit KorvelComPtr(std::shared_ptr<T> object) : object_(std::move(object)) {}

  // S_OK, or REGDB_E_CLASSNOTREG for a name other than the object's class.
  HRESULT CreateInstance(const wchar_t* className) {
    if (!T::isClassName(className)) return REGDB_E_CLASSNOTREG;
    object_ = std::make_shared<T>();
    return S_OK;
  }
  HRESULT CreateInstance(const char* className) {
    std::wstring wide;
    for (const char* c = className ? className : ""; *c; ++c) wide += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    return CreateInstance(wide.c_str());
  }
  void Release() { object_.reset(); }

  T* operator->() const { return object_.get(); }
  T& operator*() const { return *object_; }
  T* GetInterfacePtr() const { return object_.get(); }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }
  const std::shared_ptr<T>& shared() const { return object_; }

private:
  std::shared_ptr<T> object_;
};
