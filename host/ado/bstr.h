#pragma once
// _bstr_t: a wide text value, as catalogue values and errors hand them out.
#include <string>

class _variant_t;

class _bstr_t {
public:
  _bstr_t() = default;
  _bstr_t(const wchar_t* text) : text_(text ? text : L"") {}
  // Narrow text is UTF-8.
  _bstr_t(const char* text);
  _bstr_t(std::wstring text) : text_(std::move(text)) {}
  // The value as text; throws _com_error when it has none (NULL).
  _bstr_t(const _variant_t& value);

  operator const wchar_t*() const { return text_.c_str(); }
  unsigned int length() const { return static_cast<unsigned int>(text_.size()); }
  const std::wstring& str() const { return text_; }

  _bstr_t& operator+=(const _bstr_t& other) {
    text_ += other.text_;
    return *this;
  }
  bool operator!() const { return text_.empty(); }
  friend _bstr_t operator+(const _bstr_t& a, const _bstr_t& b) { return _bstr_t(a.text_ + b.text_); }
  friend bool operator==(const _bstr_t& a, const _bstr_t& b) { return a.text_ == b.text_; }

private:
  std::wstring text_;
};
