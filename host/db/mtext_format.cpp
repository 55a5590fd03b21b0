#include "db/mtext_format.h"

#include <cmath>
#include <cwchar>

#include "db/text_codes.h"
#include "db/textmetric.h"
#include "ge/tolerance.h"

double AcDbMTextFormat::advance(wchar_t c) const {
  return acdbTextWidth(std::wstring_view(&c, 1), height, text.widthFactor) * text.tracking;
}

namespace {

constexpr wchar_t kJoiningSpace = L'\u00A0';

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// A code's value as a number: what it can read of one from where the value
// begins (a sign, digits and one decimal point), and, where it may be
// relative, the "x" that makes it so.
struct Value {
  bool given = false;
  double number = 0.0;
  bool relative = false;
  size_t end = 0;  // where the value ends, its ";" taken with it
};

Value numberAt(std::wstring_view s, size_t k, bool mayBeRelative) {
  Value v;
  size_t e = k;
  if (e < s.size() && (s[e] == L'+' || s[e] == L'-')) ++e;
  bool digits = false, point = false;
  for (; e < s.size(); ++e) {
    if (isDigit(s[e])) {
      digits = true;
    } else if (s[e] == L'.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits) {
    v.given = true;
    v.number = std::wcstod(std::wstring(s.substr(k, e - k)).c_str(), nullptr);
    v.relative = mayBeRelative && e < s.size() && (s[e] == L'x' || s[e] == L'X');
    if (v.relative) ++e;
  } else {
    e = k;
  }
  v.end = e < s.size() && s[e] == L';' ? e + 1 : e;
  return v;
}

// Where a value given as text (a font, a paragraph's settings, a stack)
// ends: at its ";", or, lacking one, where its group or paragraph ends or
// another code begins.
size_t textValueEnd(std::wstring_view s, size_t from) {
  for (size_t k = from; k < s.size(); ++k)
    if (s[k] == L';' || s[k] == L'\n' || s[k] == L'\\' || s[k] == L'{' || s[k] == L'}') return k;
  return s.size();
}

class ContentsReader {
 public:
  ContentsReader(std::wstring_view s, double height) : s_(s) {
    format_.height = height;
    contents_.paragraphs.emplace_back().look = lookNow();
  }

  AcDbMTextContents read() {
    for (size_t k = 0; k < s_.size(); ++k) {
      const wchar_t c = s_[k];
      if (c == L'{') {
        groups_.push_back(format_);
      } else if (c == L'}') {
        if (groups_.empty()) continue;
        setFormat(groups_.back());
        groups_.pop_back();
      } else if (c == L'\n') {
        endParagraph(false);
      } else if (c != L'\\' || k + 1 >= s_.size()) {
        add(c);
      } else {
        k = code(k + 1);
      }
    }
    for (AcDbMTextParagraph& paragraph : contents_.paragraphs) showControlCodes(paragraph);
    return std::move(contents_);
  }

 private:
  // Reads the code whose letter is s[k]; returns where it ends, its value with it.
  size_t code(size_t k) {
    const wchar_t letter = s_[k];
    AcDbMTextFormat f = format_;
    switch (letter) {
      case L'P':
      case L'X': endParagraph(false); return k;
      case L'N': endParagraph(true); return k;
      case L'~': add(kJoiningSpace); return k;
      case L'\\':
      case L'{':
      case L'}': add(letter); return k;
      case L'L':
      case L'l': f.text.underline = letter == L'L'; break;
      case L'O':
      case L'o': f.text.overline = letter == L'O'; break;
      case L'K':
      case L'k': f.text.strikethrough = letter == L'K'; break;
      case L'C':
      case L'c':
      case L'H':
      case L'W':
      case L'T':
      case L'Q':
      case L'A': {
        const Value v = numberAt(s_, k + 1, letter == L'H' || letter == L'W' || letter == L'T');
        if (v.given) apply(letter, v, f);
        setFormat(f);
        return v.end - 1;
      }
      case L'F':
      case L'f':
      case L'p':
      case L'S': {
        const size_t end = textValueEnd(s_, k + 1);
        if (letter == L'S') addStack(s_.substr(k + 1, end - k - 1));
        return end < s_.size() && s_[end] == L';' ? end : end - 1;
      }
      default: return k;  // a code of no meaning here shows nothing
    }
    setFormat(f);
    return k;
  }

  static void apply(wchar_t letter, const Value& v, AcDbMTextFormat& f) {
    const double n = v.number;
    const auto scaled = [&](double& field) {
      if (n > 0.0 && std::isfinite(n * field)) field = v.relative ? field * n : n;
    };
    switch (letter) {
      case L'H': scaled(f.height); break;
      case L'W': scaled(f.text.widthFactor); break;
      case L'T': scaled(f.text.tracking); break;
      case L'Q':
        if (std::isfinite(n)) f.text.oblique = n * AcGe::kPi / 180.0;
        break;
      case L'C':
        if (n == 0.0 || n == 256.0) f.color = AcCmColor();
        else if (n >= 1.0 && n <= 255.0 && n == std::floor(n)) f.color.setColorIndex(static_cast<Adesk::UInt16>(n));
        break;
      case L'c':
        if (n >= 0.0 && n <= 0xFFFFFF && n == std::floor(n)) {
          const auto bgr = static_cast<Adesk::UInt32>(n);
          f.color.setRGB(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
        }
        break;
      default: break;
    }
  }

  void setFormat(const AcDbMTextFormat& f) {
    if (f == format_) return;
    format_ = f;
    stored_ = false;
  }

  // The index of the look in force, stored once it is first used.
  uint32_t lookNow() {
    if (!stored_) {
      contents_.formats.push_back(format_);
      stored_ = true;
    }
    return static_cast<uint32_t>(contents_.formats.size() - 1);
  }

  void add(wchar_t c) {
    AcDbMTextParagraph& p = contents_.paragraphs.back();
    p.looks.push_back(lookNow());
    p.text += c;
  }

  // A stack's two parts, apart from what the paragraph holds before them
  // ("1 1/2", not "11/2", for 1\S1#2;).
  void addStack(std::wstring_view stack) {
    std::wstring shown;
    for (wchar_t c : stack) shown += c == L'#' ? L'/' : c == L'^' ? L' ' : c;
    const auto space = [](wchar_t c) { return c == L' ' || c == kJoiningSpace; };
    const std::wstring& text = contents_.paragraphs.back().text;
    if (!text.empty() && !shown.empty() && !space(text.back()) && !space(shown.front())) add(L' ');
    for (wchar_t c : shown) add(c);
  }

  void endParagraph(bool endsColumn) {
    contents_.paragraphs.back().endsColumn = endsColumn;
    contents_.paragraphs.emplace_back().look = lookNow();
  }

  // The control codes of texts turned into what they show, each run of one look on its own.
  static void showControlCodes(AcDbMTextParagraph& p) {
    if (p.text.find(L"%%") == std::wstring::npos) return;
    std::wstring text;
    std::vector<uint32_t> looks;
    for (size_t start = 0, end = 0; start < p.text.size(); start = end) {
      while (end < p.text.size() && p.looks[end] == p.looks[start]) ++end;
      const std::wstring shown = acdbDecodeTextCodes(std::wstring_view(p.text).substr(start, end - start));
      text += shown;
      looks.insert(looks.end(), shown.size(), p.looks[start]);
    }
    p.text = std::move(text);
    p.looks = std::move(looks);
  }

  std::wstring_view s_;
  AcDbMTextContents contents_;
  AcDbMTextFormat format_;
  bool stored_ = false;  // whether format_ is the last of the contents' formats
  std::vector<AcDbMTextFormat> groups_;  // the look in force where each open group began
};

}  // namespace

AcDbMTextContents acdbReadMTextContents(std::wstring_view contents, double height) {
  return ContentsReader(contents, height).read();
}
