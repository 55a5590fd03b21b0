#pragma once
// _variant_t: one value of a catalogue field: nothing (VT_EMPTY), NULL,
// a number, a truth value, a date or a text. Conversions follow the desktop
// system's rules: text that reads as a number converts to it, numbers round
// to the nearest integer (halves to even), NULL converts to nothing and throws
// _com_error with DISP_E_TYPEMISMATCH.
#include <concepts>
#include <string>

#include "ado/bstr.h"
#include "ado/comtypes.h"

class _variant_t {
public:
  _variant_t() = default;
  _variant_t(short value, VARTYPE type = VT_I2);
  _variant_t(int value);
  _variant_t(long value, VARTYPE type = VT_I4);
  _variant_t(long long value);
  // type VT_DATE makes a date of the number.
  _variant_t(double value, VARTYPE type = VT_R8);
  _variant_t(bool value);
  _variant_t(const wchar_t* text);
  _variant_t(const char* utf8);
  _variant_t(const _bstr_t& text);
  // Any text class that hands out its characters (CString).
  template <typename Text>
    requires(!std::is_pointer_v<Text> && !std::is_array_v<Text> && !std::same_as<Text, _bstr_t> &&
             std::is_convertible_v<const Text&, const wchar_t*>)
  _variant_t(const Text& text) : _variant_t(static_cast<const wchar_t*>(text)) {}

  _variant_t(const _variant_t& other);
  _variant_t& operator=(const _variant_t& other);
  ~_variant_t() = default;

  static _variant_t null();

  VARTYPE vt = VT_EMPTY;
  union {
    LONG lVal;
    short iVal;
    long long llVal = 0;
    double dblVal;
    VARIANT_BOOL boolVal;
    DATE date;
  };
  // The text of a VT_BSTR value, null otherwise.
  BSTR bstrVal = nullptr;

  operator short() const;
  operator int() const;
  operator long() const;
  operator long long() const;
  operator double() const;
  operator bool() const;
  operator _bstr_t() const;

  // Converts in place (from src when it is given).
  void ChangeType(VARTYPE type, const _variant_t* src = nullptr);
  void Clear();

  // Exact equality of type and value.
  bool operator==(const _variant_t& other) const;

private:
  void setText(std::wstring text);
  std::wstring text_;
};

// Dates as the catalogue stores them in text: "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS".
std::wstring korvelDateText(DATE date);
bool korvelParseDate(const std::wstring& text, DATE& date);
