#include "base/CstrRecord.h"

CstrRecord::CstrRecord() = default;

CstrRecord::CstrRecord(CStringArray& names) {
  names_.Copy(names);
  values_.SetSize(names_.GetSize());
  count_ = static_cast<int>(names_.GetSize());
}

CstrRecord& CstrRecord::operator=(const CstrRecord& other) {
  names_.Copy(other.names_);
  values_.Copy(other.values_);
  count_ = other.count_;
  return *this;
}

CstrRecord::~CstrRecord() = default;

void CstrRecord::RemoveAll() {
  names_.RemoveAll();
  values_.RemoveAll();
  count_ = 0;
}

int CstrRecord::GetCount() { return count_; }

int CstrRecord::FindField(CString name) {
  for (INT_PTR i = 0; i < names_.GetSize(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

void CstrRecord::SetValue(CString name, CString value) {
  int at = FindField(name);
  if (at >= 0) {
    values_[at] = value;
    return;
  }
  names_.Add(name);
  values_.Add(value);
  count_ = static_cast<int>(names_.GetSize());
}

int CstrRecord::GetValue(CString name, CString& value) {
  int at = FindField(name);
  value = at >= 0 ? values_[at] : CString();
  return at;
}

CString CstrRecord::GetValue(int index) {
  if (index < 0 || index >= values_.GetSize()) return CString();
  return values_[index];
}
