#include "ui/cstring.h"

#include <cwctype>

#include "ui/resources.h"
#include "rx/text_codec.h"

namespace {

int clampIndex(int i, int length) { return std::clamp(i, 0, length); }

wchar_t foldCase(wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); }

bool inSet(wchar_t c, const wchar_t* set) { return set && std::wcschr(set, c) != nullptr && c != 0; }

bool isSpace(wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }

}  // namespace

CString::CString(const char* utf8) : text_(utf8 ? korvelFromUtf8(utf8) : L"") {}

std::string CString::utf8() const { return korvelToUtf8(text_); }

wchar_t CString::GetAt(int i) const {
  if (i < 0 || i >= GetLength()) return L'\0';
  return text_[static_cast<size_t>(i)];
}

void CString::SetAt(int i, wchar_t ch) {
  if (i < 0 || i >= GetLength()) return;
  text_[static_cast<size_t>(i)] = ch;
}

int CString::Compare(const wchar_t* other) const {
  int r = text_.compare(other ? other : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* other) const {
  const wchar_t* a = text_.c_str();
  const wchar_t* b = other ? other : L"";
  for (;; ++a, ++b) {
    wchar_t x = foldCase(*a), y = foldCase(*b);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

CString CString::Left(int count) const { return CString(text_.substr(0, static_cast<size_t>(clampIndex(count, GetLength())))); }

CString CString::Right(int count) const {
  int n = clampIndex(count, GetLength());
  return CString(text_.substr(static_cast<size_t>(GetLength() - n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  int from = clampIndex(first, GetLength());
  int n = std::clamp(count, 0, GetLength() - from);
  return CString(text_.substr(static_cast<size_t>(from), static_cast<size_t>(n)));
}

CString CString::SpanIncluding(const wchar_t* set) const {
  int n = 0;
  while (n < GetLength() && inSet(text_[static_cast<size_t>(n)], set)) ++n;
  return Left(n);
}

CString CString::SpanExcluding(const wchar_t* set) const {
  int n = 0;
  while (n < GetLength() && !inSet(text_[static_cast<size_t>(n)], set)) ++n;
  return Left(n);
}

CString CString::Tokenize(const wchar_t* delimiters, int& start) const {
  if (start < 0 || start >= GetLength()) {
    start = -1;
    return {};
  }
  int from = start;
  while (from < GetLength() && inSet(text_[static_cast<size_t>(from)], delimiters)) ++from;
  if (from >= GetLength()) {
    start = -1;
    return {};
  }
  int to = from;
  while (to < GetLength() && !inSet(text_[static_cast<size_t>(to)], delimiters)) ++to;
  start = to + 1;
  return Mid(from, to - from);
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  size_t at = text_.find(ch, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  size_t at = text_.find(sub, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const {
  size_t at = text_.rfind(ch);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* set) const {
  if (!set || !*set) return -1;
  size_t at = text_.find_first_of(set);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(wchar_t from, wchar_t to) {
  int count = 0;
  for (wchar_t& c : text_) {
    if (c == from) c = to, ++count;
  }
  return count;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
  if (!from || !*from) return 0;
  std::wstring_view f(from);
  std::wstring_view t(to ? to : L"");
  std::wstring out;
  int count = 0;
  size_t pos = 0;
  for (size_t at; (at = text_.find(f, pos)) != std::wstring::npos; pos = at + f.size(), ++count) {
    out.append(text_, pos, at - pos);
    out.append(t);
  }
  out.append(text_, pos);
  text_ = std::move(out);
  return count;
}

int CString::Remove(wchar_t ch) {
  auto before = text_.size();
  std::erase(text_, ch);
  return static_cast<int>(before - text_.size());
}

int CString::Insert(int index, wchar_t ch) { return Insert(index, std::wstring(1, ch).c_str()); }

int CString::Insert(int index, const wchar_t* text) {
  text_.insert(static_cast<size_t>(clampIndex(index, GetLength())), text ? text : L"");
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0 || index >= GetLength() || count <= 0) return GetLength();
  text_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

CString& CString::MakeUpper() {
  for (wchar_t& c : text_) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return *this;
}

CString& CString::MakeLower() {
  for (wchar_t& c : text_) c = foldCase(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(text_.begin(), text_.end());
  return *this;
}

CString& CString::Trim() { return TrimRight(), TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch), TrimLeft(ch); }
CString& CString::Trim(const wchar_t* set) { return TrimRight(set), TrimLeft(set); }

CString& CString::TrimLeft() {
  auto it = std::find_if(text_.begin(), text_.end(), [](wchar_t c) { return !isSpace(c); });
  text_.erase(text_.begin(), it);
  return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
  text_.erase(0, text_.find_first_not_of(ch));
  return *this;
}

CString& CString::TrimLeft(const wchar_t* set) {
  if (set && *set) text_.erase(0, text_.find_first_not_of(set));
  return *this;
}

CString& CString::TrimRight() {
  while (!text_.empty() && isSpace(text_.back())) text_.pop_back();
  return *this;
}

CString& CString::TrimRight(wchar_t ch) {
  while (!text_.empty() && text_.back() == ch) text_.pop_back();
  return *this;
}

CString& CString::TrimRight(const wchar_t* set) {
  while (!text_.empty() && inSet(text_.back(), set)) text_.pop_back();
  return *this;
}

void CString::Truncate(int length) {
  if (length >= 0 && length < GetLength()) text_.resize(static_cast<size_t>(length));
}

wchar_t* CString::GetBuffer() { return text_.data(); }

wchar_t* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) text_.resize(static_cast<size_t>(minLength), L'\0');
  return text_.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  text_.resize(static_cast<size_t>(std::max(length, 0)), L'\0');
  return text_.data();
}

void CString::ReleaseBuffer(int newLength) {
  size_t n = newLength < 0 ? std::wcslen(text_.c_str()) : static_cast<size_t>(newLength);
  text_.resize(std::min(n, text_.size()));
}

BOOL CString::LoadString(UINT id) {
  const wchar_t* found = korvelFindString(id);
  if (!found) return FALSE;
  text_ = found;
  return TRUE;
}

void CString::FormatV(const wchar_t* format, va_list args) {
  Empty();
  AppendFormatV(format, args);
}

void CString::AppendFormatV(const wchar_t* format, va_list args) { text_ += korvelFormatV(format, args); }

void CString::appendFormatRaw(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  AppendFormatV(format, args);
  va_end(args);
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const wchar_t* b) { return CString(a) += b; }
CString operator+(const wchar_t* a, const CString& b) { return CString(a) += b; }
CString operator+(const CString& a, wchar_t b) { return CString(a) += b; }
CString operator+(wchar_t a, const CString& b) { return CString(a) += b; }
