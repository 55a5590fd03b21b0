#pragma once
// CString: the modules' wide text value. Narrow text given to it is UTF-8.
// Format follows the desktop framework's rules for wide formats: %s and %c
// take wide arguments, %S and %C narrow ones (hs/hc narrow, ls/lc wide).
// Format and AppendFormat accept CString arguments directly (they are passed
// on as their text); FormatV takes a C va_list and so only plain values.
#include <algorithm>
#include <compare>
#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "win/base_types.h"

class CString;

namespace korvel_detail {
// Arguments pass through to the C-variadic formatter; CString becomes its text.
template <typename T>
decltype(auto) formatArg(const T& value) {
  if constexpr (std::is_same_v<T, CString>) {
    return static_cast<const wchar_t*>(value);
  } else if constexpr (std::is_same_v<T, std::wstring>) {
    return value.c_str();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.c_str();
  } else {
    return value;
  }
}
}  // namespace korvel_detail

class CString {
 public:
  CString() = default;
  CString(const wchar_t* text) : text_(text ? text : L"") {}
  CString(const wchar_t* text, int length) : text_(text ? std::wstring(text, static_cast<size_t>(std::max(length, 0))) : L"") {}
  CString(const char* utf8);
  CString(wchar_t ch, int repeat = 1) : text_(static_cast<size_t>(std::max(repeat, 0)), ch) {}
  CString(std::wstring text) : text_(std::move(text)) {}
  CString(std::wstring_view text) : text_(text) {}

  // Length and contents.
  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  const wchar_t* GetString() const { return text_.c_str(); }
  operator const wchar_t*() const { return text_.c_str(); }
  const std::wstring& str() const { return text_; }
  std::string utf8() const;

  wchar_t GetAt(int i) const;
  void SetAt(int i, wchar_t ch);
  wchar_t operator[](int i) const { return GetAt(i); }

  // Concatenation.
  CString& operator=(const wchar_t* text) { return text_ = text ? text : L"", *this; }
  CString& operator=(wchar_t ch) { return text_.assign(1, ch), *this; }
  CString& operator=(const char* utf8) { return *this = CString(utf8); }
  CString& operator+=(const CString& s) { return text_ += s.text_, *this; }
  CString& operator+=(const wchar_t* s) { return text_ += s ? s : L"", *this; }
  CString& operator+=(wchar_t ch) { return text_ += ch, *this; }
  void Append(const wchar_t* s) { *this += s; }
  void AppendChar(wchar_t ch) { text_ += ch; }

  // Comparison: Compare is ordinal, CompareNoCase folds letter case.
  int Compare(const wchar_t* other) const;
  int CompareNoCase(const wchar_t* other) const;
  int Collate(const wchar_t* other) const { return Compare(other); }
  int CollateNoCase(const wchar_t* other) const { return CompareNoCase(other); }

  // Extraction; counts and positions out of range are clamped.
  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString SpanIncluding(const wchar_t* set) const;
  CString SpanExcluding(const wchar_t* set) const;
  // Next token after `start`, skipping delimiters; at the end returns an empty
  // text and sets `start` to -1.
  CString Tokenize(const wchar_t* delimiters, int& start) const;

  // Searching: positions or -1.
  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* set) const;

  // Editing; each returns a count or the new length as the framework does.
  int Replace(wchar_t from, wchar_t to);
  int Replace(const wchar_t* from, const wchar_t* to);
  int Remove(wchar_t ch);
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t* text);
  int Delete(int index, int count = 1);
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString& Trim();
  CString& Trim(wchar_t ch);
  CString& Trim(const wchar_t* set);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t ch);
  CString& TrimLeft(const wchar_t* set);
  CString& TrimRight();
  CString& TrimRight(wchar_t ch);
  CString& TrimRight(const wchar_t* set);
  void Truncate(int length);

  // Direct buffer access. After writing into the buffer, ReleaseBuffer(-1)
  // takes the length up to the first null, ReleaseBuffer(n) takes n characters.
  wchar_t* GetBuffer();
  wchar_t* GetBuffer(int minLength);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }

  // The string `id` of the current resource module (then of any module).
  BOOL LoadString(UINT id);

  template <typename... Args>
  void Format(const wchar_t* format, const Args&... args) {
    Empty();
    appendFormatRaw(format, korvel_detail::formatArg(args)...);
  }
  template <typename... Args>
  void Format(UINT formatId, const Args&... args) {
    CString format;
    format.LoadString(formatId);
    Format(format.GetString(), args...);
  }
  template <typename... Args>
  void AppendFormat(const wchar_t* format, const Args&... args) {
    appendFormatRaw(format, korvel_detail::formatArg(args)...);
  }
  void FormatV(const wchar_t* format, va_list args);
  void AppendFormatV(const wchar_t* format, va_list args);

 private:
  void appendFormatRaw(const wchar_t* format, ...);
  std::wstring text_;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const wchar_t* b);
CString operator+(const wchar_t* a, const CString& b);
CString operator+(const CString& a, wchar_t b);
CString operator+(wchar_t a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
inline bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
inline bool operator!=(const wchar_t* a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, const wchar_t* b) { return a.Compare(b) < 0; }
inline bool operator<(const wchar_t* a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, const wchar_t* b) { return a.Compare(b) > 0; }
inline bool operator>(const wchar_t* a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator<=(const CString& a, const wchar_t* b) { return a.Compare(b) <= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
inline bool operator>=(const CString& a, const wchar_t* b) { return a.Compare(b) >= 0; }
// Without these, three-way comparison (std::pair, std::tuple) would compare the text pointers.
inline std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.Compare(b) <=> 0; }
inline std::strong_ordering operator<=>(const CString& a, const wchar_t* b) { return a.Compare(b) <=> 0; }

template <>
struct std::hash<CString> {
  size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};

// The wide-format engine behind CString::Format, for other callers that
// format wide text (message boxes, acutPrintf).
std::wstring korvelFormatV(const wchar_t* format, va_list args);
std::wstring korvelFormat(const wchar_t* format, ...);
