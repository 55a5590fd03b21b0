#include "dxf/dxfreader.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "db/block_nesting.h"
#include "db/blockref.h"
#include "db/layer.h"
#include "db/layout.h"
#include "db/mtext.h"
#include "db/names.h"
#include "db/unmarked_records.h"
#include "db/proxy.h"
#include "dxf/dxfbinary.h"
#include "dxf/dxftext.h"
#include "dxf/line_scanner.h"
#include "ui/output_sink.h"

namespace korvel::dxf {

namespace {

struct Token {
  int code = 0;
  std::string_view value;
  size_t line = 0;  // of the code; the value is on the next line
};

inline std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Splits the text into code/value pairs, one pair ahead.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : lines_(withoutByteOrderMark(text), text.data() + text.size()) {}

  // False at the end of the text; sets error for a malformed pair.
  bool next(Token& t, std::wstring& error) {
    if (peeked_) {
      t = *peeked_;
      peeked_.reset();
      return true;
    }
    return read(t, error);
  }
  const Token* peek(std::wstring& error) {
    if (!peeked_) {
      Token t;
      if (!read(t, error)) return nullptr;
      peeked_ = t;
    }
    return &*peeked_;
  }
  size_t line() const { return line_; }
  // For text mapped from a file (from `base`, page-aligned): the pages the
  // tokenizer has left well behind are handed back as it goes, so that
  // reading a large file never holds all of it in memory. They read again
  // from the file if touched.
  void releasePagesBehind(const char* base) { released_ = base; }

 private:
  static constexpr size_t kReleaseStep = 4u << 20, kKeepBehind = 1u << 20;

  static const char* withoutByteOrderMark(std::string_view text) {
    return text.data() + (text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
  }
  void release() {
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto upTo = (reinterpret_cast<uintptr_t>(lines_.position()) - kKeepBehind) & ~(page - 1);
    const auto from = reinterpret_cast<uintptr_t>(released_);
    if (upTo <= from) return;
    ::madvise(const_cast<char*>(released_), upTo - from, MADV_DONTNEED);
    released_ = reinterpret_cast<const char*>(upTo);
  }
  bool readLine(std::string_view& out) {
    if (released_ && static_cast<size_t>(lines_.position() - released_) > kReleaseStep) release();
    if (!lines_.next(out)) return false;
    ++line_;
    return true;
  }
  // After a malformed pair nothing more is read.
  bool read(Token& t, std::wstring& error) {
    if (broken_) return false;
    if (readPair(t, error)) return true;
    broken_ = !error.empty();
    return false;
  }
  // A group code as from_chars reads an int from the whole line; the codes
  // of four digits and fewer, nearly every line of a file, without its call.
  static bool groupCode(std::string_view digits, int& code) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!digits.empty() && digits.size() <= 4 && std::all_of(digits.begin(), digits.end(), isDigit)) {
      code = 0;
      for (const char c : digits) code = code * 10 + (c - '0');
      return true;
    }
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    return r.ec == std::errc() && r.ptr == digits.data() + digits.size();
  }
  bool readPair(Token& t, std::wstring& error) {
    std::string_view digits;
    do {
      if (!readLine(digits)) return false;
      digits = trim(digits);
    } while (digits.empty() && lines_.atEnd());
    int code = 0;
    if (!groupCode(digits, code)) {
      error = L"line " + std::to_wstring(line_) + L": a group code was expected";
      return false;
    }
    t.code = code;
    t.line = line_;
    if (!readLine(t.value)) {
      error = L"line " + std::to_wstring(line_ + 1) + L": the value of group " + std::to_wstring(code) + L" is missing";
      return false;
    }
    return true;
  }

  LineScanner lines_;
  const char* released_ = nullptr;
  size_t line_ = 0;
  bool broken_ = false;
  std::optional<Token> peeked_;
};

// One object as read: its type, handle, owner, reactors, groups and xdata.
struct RawObject {
  std::wstring_view type;  // the reader's own copy of the name (Reader::typeNamed)
  AcRxClass* typeClass = nullptr;  // the class of that DXF name, if any
  size_t line = 0;
  AcDbHandle handle;
  AcDbObjectId owner;
  AcDbObjectIdArray reactors;
  AcDbObjectId extDict;
  ResbufChain xdata;  // freed with the record when a read is refused
  bool sequenceFollows = false;
  bool paperSpace = false;
};

// An object that got a new handle, its file having given its handle before.
struct Renumbered {
  size_t line = 0;
  std::wstring type;
  AcDbHandle was, now;
};

// A count the file gave that differs from the items after it.
struct Miscounted {
  size_t line = 0;
  std::wstring type;
  AcDbDxfFiler::Miscount count;
};

// The handles the file's BLOCK, ENDBLK and SEQEND markers took. Every object
// read asks whether a marker took its handle, so the file's run of handles
// from 1 up is a bit each, in order as the file gives them; handles beyond
// that run, which few files have, are kept in a set.
class MarkerHandles {
 public:
  void reserveRun(Adesk::UInt64 end) { run_.assign(end, false); }
  void insert(AcDbHandle handle) {
    if (handle.value() < run_.size())
      run_[handle.value()] = true;
    else
      far_.insert(handle.value());
  }
  bool contains(AcDbHandle handle) const {
    return handle.value() < run_.size() ? run_[handle.value()] : far_.contains(handle.value());
  }

 private:
  std::vector<bool> run_;
  std::unordered_set<Adesk::UInt64> far_;
};

// Hashes a wide name and a view of one alike, so that a look-up copies nothing.
struct WideNameHash {
  using is_transparent = void;
  size_t operator()(std::wstring_view name) const { return std::hash<std::wstring_view>{}(name); }
};

// A record and the name it gave of something the file had not defined yet.
struct UnresolvedName {
  AcDbObjectId id;
  std::wstring name;
};

class Reader {
 public:
  Reader(AcDbDatabase& db, std::string_view text, std::wstring& error, bool mapped)
      : db_(db), text_(text), tokens_(text), error_(error), filer_(AcDbDxfFiler::Mode::kReading, AcDb::kFileFiler, &db) {
    if (mapped) tokens_.releasePagesBehind(text.data());
  }

  // A drawing not read whole leaves its spatial index to be made when asked.
  bool run() {
    if (readSections()) return true;
    db_.abandonIndexingRead();
    return false;
  }

 private:
  // Damaged files are read as far as nothing is lost by it: a section whose
  // ENDSEC is missing ends where the next one starts, groups between
  // sections are passed over (header variables among them kept), and a file
  // that ends after a whole section needs no EOF group.
  bool readSections() {
    reserveFileHandles();
    bool sawSection = false;
    Token t;
    while (true) {
      if (!tokens_.next(t, error_)) {
        if (!error_.empty()) return false;
        if (!sawSection) return fail(tokens_.line(), L"the file ends before its EOF group");
        return finish(tokens_.line());
      }
      if (t.code == 999) continue;
      if (t.code == 0 && trim(t.value) == "EOF") return finish(t.line);
      if (t.code == 0 && trim(t.value) == "SECTION") {
        Token name;
        if (!tokens_.next(name, error_)) return failEnd();
        if (name.code != 2) return fail(name.line, L"a section name was expected");
        sawSection = true;
        if (!section(trim(name.value))) return false;
        continue;
      }
      if (!sawSection) return fail(t.line, L"a section was expected");
      if (t.code == 9 && !headerVariable(t)) return false;
    }
  }

  // Objects the reader makes itself (a missing layer, model space) must not
  // take a handle that appears further on in the file.
  // A quick pass over the lines in pairs, looking only at 5 and 105 groups:
  // the reading pass after it finds any damage.
  void reserveFileHandles() {
    LineScanner lines(text_.data(), text_.data() + text_.size());
    Adesk::UInt64 highest = 0;
    size_t handles = 0;
    bool afterSeedName = false;
    for (std::string_view codeText, valueText; lines.next(codeText);) {
      if (!lines.next(valueText)) valueText = {};
      const std::string_view codeLine = trim(codeText);
      const bool seedValue = afterSeedName;
      afterSeedName = codeLine == "9" && trim(valueText) == "$HANDSEED";
      if (seedValue || codeLine.empty() || codeLine.back() != '5') continue;
      const std::string_view value = trim(valueText);
      int code = 0;
      auto r = std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code);
      if (r.ptr != codeLine.data() + codeLine.size() || (code != 5 && code != 105)) continue;
      AcDbHandle h;
      if (!AcDbHandle::fromHex(value.data(), value.size(), h)) continue;
      ++handles;
      if (h.value() > highest) highest = h.value();
    }
    if (highest < ~Adesk::UInt64(0)) db_.setHandseedRaw(highest + 1);
    db_.reserveHandles(handles);
    fileObjects_ = handles;
    markers_.reserveRun(std::min<Adesk::UInt64>(highest + 1, 2 * handles + 64));
  }

  bool fail(size_t line, const std::wstring& what) {
    if (error_.empty()) error_ = L"line " + std::to_wstring(line) + L": " + what;
    return false;
  }
  bool failEnd() {
    if (error_.empty()) fail(tokens_.line(), L"the file ends in the middle of a section");
    return false;
  }

  bool section(std::string_view name) {
    if (name == "HEADER") return header();
    if (name == "CLASSES") return classes();
    if (name == "TABLES") return tables();
    if (name == "BLOCKS") return blocks();
    if (name == "ENTITIES") return entities();
    if (name == "OBJECTS") return objects();
    return skipSection();
  }

  // Whether a 0 group starts the next section or ends the file: the
  // section before it lacks its ENDSEC.
  static bool startsNextSection(const Token& t) {
    return t.code == 0 && (trim(t.value) == "SECTION" || trim(t.value) == "EOF");
  }
  // At the end of a section: its ENDSEC taken, or the next section ahead.
  bool atSectionEnd() {
    const Token* next = tokens_.peek(error_);
    if (!next || next->code != 0) return false;
    if (startsNextSection(*next)) return true;
    if (trim(next->value) != "ENDSEC") return false;
    Token t;
    tokens_.next(t, error_);
    return true;
  }

  bool skipSection() {
    while (!atSectionEnd()) {
      Token t;
      if (!tokens_.next(t, error_)) return failEnd();
    }
    return true;
  }

  // ---- CLASSES ----
  // The records are kept as read; the writer declares from them every
  // class whose objects it writes.
  bool classes() {
    std::vector<AcDbDxfClassRecord> records;
    Token t;
    while (true) {
      if (atSectionEnd()) {
        db_.setDxfClassRecords(std::move(records));
        return true;
      }
      if (!tokens_.next(t, error_)) break;
      if (t.code == 999) continue;
      if (t.code == 0) {
        std::string_view v = trim(t.value);
        if (v != "CLASS") return fail(t.line, L"a class was expected");
        records.emplace_back();
        continue;
      }
      if (records.empty()) return fail(t.line, L"a class was expected");
      AcDbDxfClassRecord& r = records.back();
      if (t.code >= 1 && t.code <= 3) {
        std::wstring& text = t.code == 1 ? r.dxfName : t.code == 2 ? r.cppName : r.appName;
        text.clear();
        decodeText(text, trim(t.value));
        continue;
      }
      Adesk::Int64* number = t.code == 90    ? &r.proxyFlags
                             : t.code == 91  ? &r.instanceCount
                             : t.code == 280 ? &r.wasAProxy
                             : t.code == 281 ? &r.isEntity
                                             : nullptr;
      if (number && !parseInt(t, *number)) return false;
    }
    return failEnd();
  }

  // ---- HEADER ----
  bool header() {
    Token t;
    while (!atSectionEnd()) {
      if (!tokens_.next(t, error_)) return failEnd();
      if (t.code == 0) return fail(t.line, L"ENDSEC was expected");
      if (t.code == 9 && !headerVariable(t)) return false;
    }
    return true;
  }

  // A variable's name (a 9 group) and the value after it.
  bool headerVariable(const Token& nameToken) {
    std::wstring var;
    decodeInto(var, trim(nameToken.value));
    const Token* next = tokens_.peek(error_);
    if (!next) return error_.empty() ? failEnd() : false;
    if (next->code == 0 || next->code == 9 || var.empty()) return true;
    Token t;
    tokens_.next(t, error_);
    return headerValue(var, t);
  }

  bool headerValue(const std::wstring& var, const Token& t) {
    std::wstring key = acdbNameKey(var);
    // Text before release 2007 (AC1021) is in the drawing's code page.
    // Types met later are decoded afresh (no record is being read here).
    if (key == L"$ACADVER") {
      legacy_ = trim(t.value) < std::string_view("AC1021");
      typeNames_.clear();
      return true;
    }
    if (key == L"$DWGCODEPAGE") {
      codePage_ = codePageOf(trim(t.value));
      typeNames_.clear();
      return true;
    }
    if (key == L"$ACADMAINTVER") return true;
    AcDbHeaderValue value;
    value.code = t.code;
    std::wstring text;
    switch (acdbDxfKindOf(t.code)) {
      case AcDbDxfKind::kPoint: {
        AcGePoint3d p;
        if (!parseReal(t, p.x) || !pointRest(t.code, p)) return false;
        value.value = p;
        break;
      }
      case AcDbDxfKind::kReal: {
        double d = 0;
        if (!parseReal(t, d)) return false;
        value.value = d;
        break;
      }
      case AcDbDxfKind::kInt:
      case AcDbDxfKind::kBool: {
        Adesk::Int64 i = 0;
        if (!parseInt(t, i)) return false;
        value.value = i;
        break;
      }
      default:
        decodeText(text, t.value);
        value.value = text;
    }
    // A seed at the end of the range would leave no handle for the objects
    // the file gives none: a damaged file's, passed over (new handles then
    // follow the highest the file uses).
    if (key == L"$HANDSEED") {
      AcDbHandle h;
      std::string_view hex = trim(t.value);
      if (AcDbHandle::fromHex(hex.data(), hex.size(), h) && h.value() != ~Adesk::UInt64(0)) db_.setHandseedRaw(h.value());
      return true;
    }
    static const wchar_t* named[] = {L"$CLAYER", L"$CELTYPE", L"$TEXTSTYLE", L"$UCSNAME"};
    for (const wchar_t* n : named)
      if (key == n) {
        namedSettings_[key] = text;
        return true;
      }
    if (key == L"$CECOLOR") {
      if (const auto* i = std::get_if<Adesk::Int64>(&value.value)) db_.setCecolorRaw(AcCmColor::fromIndex(static_cast<Adesk::UInt16>(*i)));
      return true;
    }
    if (key == L"$CELTSCALE") {
      if (const auto* d = std::get_if<double>(&value.value)) db_.setCeltscaleRaw(*d > 0 ? *d : 1.0);
      return true;
    }
    if (key == L"$CELWEIGHT") {
      if (const auto* i = std::get_if<Adesk::Int64>(&value.value))
        db_.setCelweightRaw(korvelLineWeightOr(*i, AcDb::kLnWtByLayer));
      return true;
    }
    if (!db_.headerVariable(key)) db_.setHeaderVariable(key, std::move(value));
    return true;
  }

  // ---- Values ----
  void decodeText(std::wstring& out, std::string_view line) { decodeInto(out, line, codePage_, legacy_); }

  // A record type as the file spells it, decoded once: a file holds few
  // types and many records of each.
  struct TypeName {
    std::wstring name;
    AcRxClass* cls = nullptr;
  };
  const TypeName& typeNamed(std::string_view spelled) {
    auto it = typeNames_.find(spelled);
    if (it != typeNames_.end()) return it->second;
    TypeName& type = typeNames_[std::string(spelled)];
    decodeText(type.name, spelled);
    type.cls = acrxFindClassByDxfName(type.name.c_str());
    return type;
  }
  bool parseReal(const Token& t, double& out) {
    std::string_view s = trim(t.value);
    auto r = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(out))
      return fail(t.line + 1, L"a number was expected for group " + std::to_wstring(t.code));
    return true;
  }
  bool parseInt(const Token& t, Adesk::Int64& out) {
    std::string_view s = trim(t.value);
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size()) return true;
    double d = 0;
    if (!parseReal(t, d)) return false;
    if (!(std::fabs(d) < 9.2e18)) return fail(t.line + 1, L"a number was expected for group " + std::to_wstring(t.code));
    out = static_cast<Adesk::Int64>(d);
    return true;
  }
  // y and z of a header point whose x was just read.
  bool pointRest(int code, AcGePoint3d& p) {
    for (double* c : {&p.y, &p.z}) {
      const Token* next = tokens_.peek(error_);
      if (!next || next->code != (c == &p.y ? code + 10 : code + 20)) return error_.empty();
      Token t;
      tokens_.next(t, error_);
      if (!parseReal(t, *c)) return false;
    }
    return true;
  }
  AcDbObjectId idFor(std::string_view hex) {
    AcDbHandle h;
    hex = trim(hex);
    if (!AcDbHandle::fromHex(hex.data(), hex.size(), h) || h.isNull()) return {};
    return AcDbObjectId(db_.stubForHandle(h));
  }

  // ---- One object ----
  // Reads the groups after "0 TYPE" up to the next 0 group into the filer.
  bool readObject(const Token& typeToken, RawObject& raw) {
    raw = RawObject();
    const TypeName& type = typeNamed(trim(typeToken.value));
    raw.type = type.name;
    raw.typeClass = type.cls;
    raw.line = typeToken.line;
    filer_.reset(AcDbDxfFiler::Mode::kReading);
    points_.clear();
    xdataTokens_.clear();
    // An xrecord's data may hold any group after its marker, 102 and the
    // codes of xdata included: there a 1001 begins xdata only when nothing
    // but xdata follows it. A dimension style's handle is its 105, its 5 (in
    // older files) a block name.
    const bool xrecord = raw.type == L"XRECORD";
    const bool dimstyle = raw.type == L"DIMSTYLE";
    // An MTEXT's text comes in chunks (groups 3, the last one in group 1),
    // which may split an escape or a character between them: it is decoded
    // once they are joined, as one group 1.
    const bool chunked = raw.type == L"MTEXT";
    chunks_.clear();
    bool sawSubclass = false;
    bool sawOwner = false;
    while (true) {
      const Token* next = tokens_.peek(error_);
      if (!next) return error_.empty() ? failEnd() : false;
      if (next->code == 0) break;
      Token t;
      tokens_.next(t, error_);
      if (t.code == 999) continue;
      const bool onlyData = xrecord && sawSubclass;
      // Xdata starts at a 1001 group and holds only xdata groups; a group
      // of another kind after it shows that the groups were the record's own.
      if (!xdataTokens_.empty()) {
        if (t.code >= 1000) {
          xdataTokens_.push_back(t);
          continue;
        }
        if (!xdataAsGroups()) return false;
      } else if (t.code == AcDb::kDxfRegAppName) {
        xdataTokens_.push_back(t);
        continue;
      }
      if (t.code == 100) sawSubclass = true;
      const bool handleCode = dimstyle ? t.code == 105 : t.code == 5 || t.code == 105;
      if (!sawSubclass && raw.handle.isNull() && handleCode) {
        std::string_view hex = trim(t.value);
        if (!AcDbHandle::fromHex(hex.data(), hex.size(), raw.handle)) return fail(t.line + 1, L"a handle was expected");
        continue;
      }
      // Only the first 330 before the subclass markers names the owner; a
      // later one is the record's own data, even when the owner it named
      // was null (a handle to nothing is saved as a null one).
      if (!sawSubclass && t.code == 330 && !sawOwner) {
        sawOwner = true;
        raw.owner = idFor(t.value);
        continue;
      }
      if (t.code == 102 && !onlyData) {
        if (!controlGroup(t, raw)) return false;
        continue;
      }
      if (t.code == 66) {
        Adesk::Int64 follows = 0;
        if (!parseInt(t, follows)) return false;
        raw.sequenceFollows = follows != 0;
      }
      if (t.code == 67) {
        Adesk::Int64 paper = 0;
        if (!parseInt(t, paper)) return false;
        raw.paperSpace = paper != 0;
      }
      if (chunked && t.code == 3) {
        chunks_.append(t.value);
        continue;
      }
      if (chunked && t.code == 1 && !chunks_.empty()) {
        chunks_.append(t.value);
        t.value = chunks_;
        if (!group(t)) return false;
        chunks_.clear();
        continue;
      }
      if (!group(t)) return false;
    }
    // Chunks that no group 1 closed are still the text's.
    if (!chunks_.empty() && !group(Token{3, chunks_, raw.line})) return false;
    if (!xdataTokens_.empty() && !xdata(raw)) return false;
    filer_.rewind();
    return true;
  }

  // A point group whose y or z is still to come: files of older releases
  // may give other groups between a point's coordinates.
  struct OpenPoint {
    int code;
    size_t at;
    bool y, z;
  };

  // The point that a y (code + 10) or z (code + 20) group completes, or null.
  OpenPoint* openPointFor(int code, bool& isY) {
    for (OpenPoint& p : points_) {
      if (p.code + 10 == code && !p.y) {
        isY = true;
        return &p;
      }
      if (p.code + 20 == code && !p.z) {
        isY = false;
        return &p;
      }
    }
    return nullptr;
  }

  bool group(const Token& t) {
    if (!points_.empty() && acdbDxfKindOf(t.code) == AcDbDxfKind::kReal) {
      bool isY = false;
      if (OpenPoint* p = openPointFor(t.code, isY)) {
        AcDbDxfGroup& pg = filer_.groups()[p->at];
        if (!parseReal(t, pg.v[isY ? 1 : 2])) return false;
        (isY ? p->y : p->z) = true;
        if (!isY) pg.dim = 3;
        return true;
      }
    }
    AcDbDxfGroup& g = filer_.append(t.code);
    switch (g.kind) {
      case AcDbDxfKind::kPoint: {
        g.dim = 2;
        if (!parseReal(t, g.v[0])) return false;
        const OpenPoint open{t.code, filer_.groups().size() - 1, false, false};
        auto same = std::find_if(points_.begin(), points_.end(), [&](const OpenPoint& p) { return p.code == t.code; });
        if (same == points_.end())
          points_.push_back(open);
        else
          *same = open;
        return true;
      }
      case AcDbDxfKind::kReal:
        return parseReal(t, g.v[0]);
      case AcDbDxfKind::kInt:
      case AcDbDxfKind::kBool:
        return parseInt(t, g.i);
      case AcDbDxfKind::kHandle: {
        AcDbHandle h;
        std::string_view hex = trim(t.value);
        if (AcDbHandle::fromHex(hex.data(), hex.size(), h)) {
          g.i = static_cast<Adesk::Int64>(h.value());
          return true;
        }
        g.kind = AcDbDxfKind::kString;
        break;
      }
      case AcDbDxfKind::kId:
        g.i = reinterpret_cast<Adesk::Int64>(idFor(t.value).stub());
        return true;
      default:
        break;
    }
    scratch_.clear();
    decodeText(scratch_, t.value);
    filer_.setText(filer_.groups().back(), scratch_);
    return true;
  }

  // "{ACAD_REACTORS" / "{ACAD_XDICTIONARY" / other application groups, up to "}".
  bool controlGroup(const Token& open, RawObject& raw) {
    std::string_view name = trim(open.value);
    Token t;
    while (tokens_.next(t, error_)) {
      if (t.code == 0) return fail(t.line, L"a 102 group is not closed");
      if (t.code == 102) return true;
      if (name == "{ACAD_REACTORS" && t.code == 330) {
        AcDbObjectId r = idFor(t.value);
        if (!r.isNull()) raw.reactors.append(r);
      } else if (name == "{ACAD_XDICTIONARY" && t.code == 360) {
        raw.extDict = idFor(t.value);
      }
    }
    return failEnd();
  }

  // The groups xdata is made of: strings, the application, control
  // strings, layer names, bytes and handles; points, displacements and
  // directions; reals, distances and scales; 16- and 32-bit integers.
  static bool isXDataCode(int code) {
    return (code >= 1000 && code <= 1005) || (code >= 1010 && code <= 1013) || (code >= 1040 && code <= 1042) ||
           code == 1070 || code == 1071;
  }

  // The groups taken for xdata were the record's own data.
  bool xdataAsGroups() {
    std::vector<Token> tokens;
    tokens.swap(xdataTokens_);
    for (const Token& t : tokens)
      if (!group(t)) return false;
    return true;
  }

  // The xdata at the end of a record.
  bool xdata(RawObject& raw) {
    resbuf* tail = nullptr;
    for (size_t k = 0; k < xdataTokens_.size(); ++k) {
      const Token& t = xdataTokens_[k];
      // A y or z repeated after its point's whole (as some writers leave
      // them) adds nothing to the point; other readers pass it over too.
      const int pointCode = tail ? tail->restype : 0;
      if (pointCode >= 1010 && pointCode <= 1013 && (t.code == pointCode + 10 || t.code == pointCode + 20)) continue;
      if (!isXDataCode(t.code)) return fail(t.line, L"group " + std::to_wstring(t.code) + L" inside xdata");
      ResbufChain item(acutNewRb(t.code));
      resbuf* rb = item.get();
      switch (resbufValueKind(t.code)) {
        case ResbufValue::kPoint: {
          // y and z are the groups 10 and 20 codes on, when they follow.
          rb->resval.rpoint[0] = rb->resval.rpoint[1] = rb->resval.rpoint[2] = 0.0;
          if (!parseReal(t, rb->resval.rpoint[0])) return false;
          for (int c = 1; c <= 2 && k + 1 < xdataTokens_.size() && xdataTokens_[k + 1].code == t.code + 10 * c; ++c)
            if (!parseReal(xdataTokens_[++k], rb->resval.rpoint[c])) return false;
          break;
        }
        case ResbufValue::kReal:
          if (!parseReal(t, rb->resval.rreal)) return false;
          break;
        case ResbufValue::kShort:
        case ResbufValue::kLong: {
          Adesk::Int64 v = 0;
          if (!parseInt(t, v)) return false;
          if (resbufValueKind(t.code) == ResbufValue::kShort)
            rb->resval.rint = static_cast<short>(v);
          else
            rb->resval.rlong = static_cast<Adesk::Int32>(v);
          break;
        }
        case ResbufValue::kBinary: {
          std::string_view hex = trim(t.value);
          size_t n = hex.size() / 2;
          if (hex.size() % 2 != 0 || n > 32767)
            return fail(t.line + 1, L"binary data of group " + std::to_wstring(t.code) + L" is not whole bytes of hex digits");
          rb->resval.rbinary.clen = static_cast<short>(n);
          rb->resval.rbinary.buf = static_cast<char*>(std::malloc(n ? n : 1));
          for (size_t b = 0; b < n; ++b) {
            int high = hexDigit(hex[2 * b]), low = hexDigit(hex[2 * b + 1]);
            if (high < 0 || low < 0)
              return fail(t.line + 1, L"binary data of group " + std::to_wstring(t.code) + L" is not whole bytes of hex digits");
            rb->resval.rbinary.buf[b] = static_cast<char>(high << 4 | low);
          }
          break;
        }
        default: {
          scratch_.clear();
          decodeText(scratch_, t.value);
          acutSetRbString(rb, scratch_.c_str());
        }
      }
      if (tail)
        tail->rbnext = item.release();
      else
        raw.xdata.reset(item.release());
      tail = rb;
    }
    xdataTokens_.clear();
    return true;
  }

  // Creates the object of a raw record and files its data.
  // Classes may share a DXF name (POLYLINE and VERTEX for 2D and 3D
  // polylines and meshes, INSERT); a subclass marker naming one of them says
  // which it is, or without one the record's own groups.
  AcRxClass* classFor(std::wstring_view type, AcRxClass* cls) {
    if (!cls) return nullptr;
    AcRxClass* marked = nullptr;
    for (const AcDbDxfGroup& g : filer_.groups()) {
      if (g.code != 100) continue;
      const MarkedClass* named = markedClass(filer_.textOf(g));
      if (named && type == named->dxfName) marked = named->cls;
    }
    if (marked) return marked;
    AcRxClass* unmarked = acdbClassOfUnmarkedRecord(type, filer_);
    return unmarked ? unmarked : cls;
  }

  // The class a subclass marker names, looked up once a file for each name
  // (every record gives a few markers). A name no class has is asked again
  // each time, as a class may join while the file is read.
  struct MarkedClass {
    AcRxClass* cls = nullptr;
    std::wstring_view dxfName;  // empty for a class without one
  };
  const MarkedClass* markedClass(std::wstring_view marker) {
    const auto known = markedClasses_.find(marker);
    if (known != markedClasses_.end()) return &known->second;
    markerName_.assign(marker);
    AcRxClass* cls = acrxFindClass(markerName_.c_str());
    if (!cls) return nullptr;
    const MarkedClass found{cls, cls->dxfName() ? std::wstring_view(cls->dxfName()) : std::wstring_view()};
    return &markedClasses_.emplace(markerName_, found).first->second;
  }

  // The words that open and close a file's parts are no record's type: a
  // record under such a name would be saved as structure and end a part
  // where it stood.
  static bool isStructureWord(std::wstring_view type) {
    static constexpr std::wstring_view words[] = {L"SECTION", L"ENDSEC", L"TABLE", L"ENDTAB", L"BLOCK",
                                                  L"ENDBLK",  L"SEQEND", L"EOF",   L"CLASS"};
    return std::find(std::begin(words), std::end(words), type) != std::end(words);
  }

  // A record's type is a name: not empty, without control characters (a
  // type is saved as a name, which ends at the first null character).
  static bool isTypeName(std::wstring_view type) {
    if (type.empty()) return false;
    for (wchar_t c : type)
      if (c < 0x20 || c == 0x7f) return false;
    return true;
  }

  // Properties every entity has, which some writers give after the
  // entity's own subclass marker instead of before it.
  static bool isCommonEntityCode(int code) {
    static const int codes[] = {8, 6, 62, 370, 48, 60, 420, 430, 440};
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
  }

  // The run of common properties that opens an entity's own part is read
  // as the common part's, when that part does not give them itself.
  void liftCommonGroups() {
    std::vector<AcDbDxfGroup>& groups = filer_.groups();
    size_t own = 0;
    while (own < groups.size() && (groups[own].code != 100 || filer_.textOf(groups[own]) == L"AcDbEntity")) ++own;
    if (own == groups.size()) return;
    auto givenBefore = [&](int code, size_t end) {
      for (size_t k = 0; k < end; ++k)
        if (groups[k].code == code) return true;
      return false;
    };
    size_t end = own + 1;
    while (end < groups.size() && isCommonEntityCode(groups[end].code) && !givenBefore(groups[end].code, end)) ++end;
    if (end == own + 1) return;
    const auto at = groups.begin() + static_cast<std::ptrdiff_t>(own);
    std::rotate(at, at + 1, groups.begin() + static_cast<std::ptrdiff_t>(end));
    filer_.rewind();
  }

  // `owner`: the entity whose sequence holds the record, which may decide its class.
  AcDbObject* build(RawObject& raw, bool entity, const AcDbEntity* owner = nullptr) {
    if (entity) liftCommonGroups();
    if (!isTypeName(raw.type)) {
      fail(raw.line, L"a record without a valid type");
      return nullptr;
    }
    if (isStructureWord(raw.type)) {
      fail(raw.line, L"\"" + std::wstring(raw.type) + L"\" stands where a record was expected");
      return nullptr;
    }
    AcDbStub* stub = stubFor(raw);
    if (!stub) return nullptr;
    AcRxClass* cls = classFor(raw.type, raw.typeClass);
    if (owner) cls = acdbClassInSequence(*owner, cls, filer_);
    AcDbObject* obj = nullptr;
    if (cls) {
      AcRxObject* made = cls->create();
      obj = AcDbObject::cast(made);
      if (!obj) delete made;
    }
    if (obj && entity != (AcDbEntity::cast(obj) != nullptr)) {
      delete obj;
      obj = nullptr;
    }
    if (!obj)
      obj = entity ? static_cast<AcDbObject*>(new AcDbProxyEntity(std::wstring(raw.type)))
                   : new AcDbProxyObject(std::wstring(raw.type));
    db_.attachRaw(stub, obj);
    obj->setOwnerIdRaw(raw.owner);
    obj->setPersistentReactorsRaw(raw.reactors);
    obj->setExtensionDictionaryRaw(raw.extDict);
    obj->setXDataRaw(raw.xdata.release());
    AcDbObject::fileIn(obj, filer_);
    for (const AcDbDxfFiler::Miscount& count : filer_.miscounts())
      miscounted_.push_back({raw.line, std::wstring(raw.type), count});
    return obj;
  }

  // ---- Handles ----
  // The stub of an object read: that of its handle, unless an object before
  // it in the file holds that handle already (some writers give one handle
  // twice). It then gets a new handle, as a recovering read gives it, and
  // the handle stays with the object the file gave it first: references to
  // it, wherever they stand, keep meaning that one. Null, the reading
  // failed, when a new handle is needed and none is left.
  AcDbStub* stubFor(const RawObject& raw) {
    if (raw.handle.isNull()) return newStub(raw.line);
    AcDbStub* stub = db_.stubForHandle(raw.handle);
    if (!stub->object && !markers_.contains(raw.handle)) return stub;
    AcDbStub* fresh = newStub(raw.line);
    if (fresh) renumbered_.push_back({raw.line, std::wstring(raw.type), raw.handle, fresh->handle});
    return fresh;
  }

  // A stub under a new handle, for what the file read at `line` needs.
  AcDbStub* newStub(size_t line) {
    AcDbStub* stub = db_.newStub();
    if (!stub) failNoHandleLeft(line);
    return stub;
  }
  bool failNoHandleLeft(size_t line) {
    return fail(line, L"the file's handles reach the end of their range (FFFFFFFFFFFFFFFF): no handle is left for "
                      L"new objects");
  }

  // The handle of a BLOCK, ENDBLK or SEQEND, which no object holds: taken as
  // an object's is, so that it too stays unique. None when the file gave
  // none; false when none was left to give it.
  bool markerFor(const RawObject& raw, AcDbObjectId& marker) {
    marker.setNull();
    if (raw.handle.isNull()) return true;
    AcDbStub* stub = stubFor(raw);
    if (!stub) return false;
    markers_.insert(stub->handle);
    marker = AcDbObjectId(stub);
    return true;
  }

  // One line naming each object that got a new handle.
  void reportRenumbered() const {
    if (renumbered_.empty()) return;
    korvelShow(L"[dxf] handles used twice; the later objects renumbered:" + listed(renumbered_.size(), [this](size_t k) {
                 const Renumbered& r = renumbered_[k];
                 ACHAR was[17], now[17];
                 r.was.getIntoAsciiBuffer(was);
                 r.now.getIntoAsciiBuffer(now);
                 return std::wstring(was) + L" -> " + now + L" (" + r.type + L", line " + std::to_wstring(r.line) + L")";
               }));
  }

  // One line naming each count that differs from the items after it, which
  // were read whatever it said.
  void reportMiscounted() const {
    if (miscounted_.empty()) return;
    korvelShow(L"[dxf] counts that differ from the items given after them; the items given taken:" +
               listed(miscounted_.size(), [this](size_t k) {
                 const Miscounted& m = miscounted_[k];
                 return L"group " + std::to_wstring(m.count.code) + L" says " + std::to_wstring(m.count.said) + L", " +
                        std::to_wstring(m.count.given) + L" given (" + m.type + L", line " + std::to_wstring(m.line) +
                        L")";
               }));
  }

  // One line naming the blocks that contain themselves, directly or through
  // other blocks: the reference that closes each loop shows nothing (see
  // db/block_nesting.h), and the file's blocks are kept as they are.
  void reportBlocksContainingThemselves() const {
    const std::vector<std::wstring> names = korvel::blocksContainingThemselves(db_);
    if (names.empty()) return;
    korvelShow(L"[dxf] blocks that contain themselves; the reference that closes each loop shows nothing:" +
               listed(names.size(), [&names](size_t k) { return names[k]; }));
  }

  // The items of a line that names them: the first ten, then how many more.
  template <typename Item>
  static std::wstring listed(size_t count, Item item) {
    constexpr size_t kNamed = 10;
    std::wstring text;
    for (size_t k = 0; k < count && k < kNamed; ++k) text += (k ? L", " : L" ") + item(k);
    if (count > kNamed) text += L", and " + std::to_wstring(count - kNamed) + L" more";
    return text;
  }

  // ---- TABLES ----
  bool tables() {
    Token t;
    while (!atSectionEnd()) {
      if (!tokens_.next(t, error_)) return failEnd();
      if (t.code != 0 || trim(t.value) != "TABLE") return fail(t.line, L"a table was expected");
      if (!table(t)) return false;
    }
    return true;
  }

  static int tableKind(std::wstring_view name) {
    static const std::pair<const wchar_t*, int> kinds[] = {
        {L"BLOCK_RECORD", AcDbDatabase::kBlocks}, {L"LAYER", AcDbDatabase::kLayers},
        {L"LTYPE", AcDbDatabase::kLinetypes},     {L"STYLE", AcDbDatabase::kTextStyles},
        {L"UCS", AcDbDatabase::kUcs},             {L"VIEW", AcDbDatabase::kViews},
        {L"VPORT", AcDbDatabase::kViewports},     {L"APPID", AcDbDatabase::kRegApps},
        {L"DIMSTYLE", AcDbDatabase::kDimStyles}};
    for (const auto& [n, k] : kinds)
      if (name == n) return k;
    return -1;
  }

  static AcDbSymbolTable* newTable(int kind) {
    switch (kind) {
      case AcDbDatabase::kBlocks: return new AcDbBlockTable();
      case AcDbDatabase::kLayers: return new AcDbLayerTable();
      case AcDbDatabase::kLinetypes: return new AcDbLinetypeTable();
      case AcDbDatabase::kTextStyles: return new AcDbTextStyleTable();
      case AcDbDatabase::kUcs: return new AcDbUCSTable();
      case AcDbDatabase::kViews: return new AcDbViewTable();
      case AcDbDatabase::kViewports: return new AcDbViewportTable();
      case AcDbDatabase::kRegApps: return new AcDbRegAppTable();
      default: return new AcDbDimStyleTable();
    }
  }

  // A second record of a name the table holds is damage, read as other
  // readers do by keeping the first; anonymous blocks ("*U", "*D"...) and
  // the nameless text styles of shape files are told apart by their
  // handles, and each is kept.
  bool repeatsAName(const AcDbSymbolTable& table) const {
    const int at = filer_.find(2);
    if (at < 0) return false;
    const std::wstring name(filer_.textOf(filer_.groups()[static_cast<size_t>(at)]));
    if (name.empty()) return false;
    const AcDbObjectId found = table.lookup(name);
    if (!found.isValid() || name.front() != L'*') return found.isValid();
    const auto* block = AcDbBlockTableRecord::cast(found.stub()->object);
    return block && block->isLayout();
  }

  bool table(const Token& start) {
    RawObject raw;
    if (!readObject(start, raw)) return false;
    int nameAt = filer_.find(2);
    std::wstring name = nameAt < 0 ? std::wstring() : std::wstring(filer_.textOf(filer_.groups()[static_cast<size_t>(nameAt)]));
    int kind = tableKind(name);
    AcDbSymbolTable* tableObj = nullptr;
    if (kind >= 0 && !db_.tableId(kind).isValid()) {
      AcDbStub* stub = stubFor(raw);
      if (!stub) return false;
      AcDbObject* obj = newTable(kind);
      db_.attachRaw(stub, obj);
      db_.setTableIdsRaw(kind, AcDbObjectId(stub));
      tableObj = AcDbSymbolTable::cast(obj);
    }
    Token t;
    while (tokens_.next(t, error_)) {
      if (t.code != 0) return fail(t.line, L"a table record was expected");
      if (trim(t.value) == "ENDTAB") return true;
      RawObject rec;
      if (!readObject(t, rec)) return false;
      if (!tableObj || repeatsAName(*tableObj)) continue;
      AcDbObject* obj = build(rec, false);
      if (!obj) return false;
      if (!obj->isKindOf(tableObj->recordClass())) return fail(rec.line, L"a record of another table");
      obj->setOwnerIdRaw(tableObj->objectId());
      tableObj->appendRecordRaw(obj->objectId());
      // A layer table before the linetype table names linetypes not read yet.
      auto* layer = AcDbLayerTableRecord::cast(obj);
      if (layer && layer->linetypeObjectId().isNull()) noteUnresolvedName(unresolvedLinetypes_, obj->objectId(), 6);
    }
    return failEnd();
  }

  // ---- Entities ----
  AcDbBlockTableRecord* blockOf(AcDbObjectId id) {
    return id.isValid() ? AcDbBlockTableRecord::cast(id.stub()->object) : nullptr;
  }

  // Reads entities up to a 0 group that is not an entity (ENDSEC, ENDBLK),
  // appending them to `block`, or to their own space when block is null.
  bool entityRun(AcDbBlockTableRecord* block, std::string_view stopAt) {
    while (true) {
      const Token* next = tokens_.peek(error_);
      if (!next) return error_.empty() ? failEnd() : false;
      if (next->code != 0) return fail(next->line, L"an entity was expected");
      if (trim(next->value) == stopAt || (!block && startsNextSection(*next))) return true;
      if (block && trim(next->value) == "BLOCK") return true;
      if (trim(next->value) == "ENDSEC" || startsNextSection(*next)) return fail(next->line, L"the block is not closed");
      Token t;
      tokens_.next(t, error_);
      RawObject raw;
      if (!readObject(t, raw)) return false;
      // An entity of the ENTITIES section belongs to a layout: the one its
      // owner names, else model or paper space as its 67 group says.
      AcDbBlockTableRecord* owner = block ? block : blockOf(raw.owner);
      if (!block && owner && !owner->isLayout()) owner = nullptr;
      if (!owner) owner = blockOf(raw.paperSpace ? db_.paperSpaceId() : db_.modelSpaceId());
      if (!owner) return fail(raw.line, L"an entity outside any block");
      raw.owner = owner->objectId();
      auto* ent = AcDbEntity::cast(build(raw, true));
      if (!ent) return false;
      noteUnresolvedBlock(ent);
      owner->appendEntityRaw(ent->objectId());
      bool follows = raw.sequenceFollows || raw.type == L"POLYLINE";
      if (ent->sequence() && follows && !sequence(ent)) return false;
      if (!block) db_.indexEntityRead(ent->objectId().stub(), owner->objectId().stub());
    }
  }

  // A block reference that names a block the file has not defined yet (in
  // files without a block record table, a block holding an insert of a
  // block further on): its block is found once every block is read.
  void noteUnresolvedBlock(AcDbEntity* ent) {
    auto* ref = AcDbBlockReference::cast(ent);
    if (ref && ref->blockTableRecord().isNull()) noteUnresolvedName(unresolvedBlocks_, ref->objectId(), 2);
  }

  // The name in group `code` of the record just built, which named nothing
  // yet, for a look-up after the last section.
  void noteUnresolvedName(std::vector<UnresolvedName>& names, AcDbObjectId id, int code) {
    for (const AcDbDxfGroup& g : filer_.groups())
      if (g.code == code) {
        names.push_back({id, std::wstring(filer_.textOf(g))});
        return;
      }
  }

  // The vertices or attributes after their owner, up to SEQEND.
  bool sequence(AcDbEntity* owner) {
    AcDbEntitySequence* seq = owner->sequence();
    while (true) {
      const Token* next = tokens_.peek(error_);
      if (!next) return error_.empty() ? failEnd() : false;
      if (next->code != 0) return fail(next->line, L"an entity was expected");
      std::string_view type = trim(next->value);
      if (type == "ENDSEC" || type == "ENDBLK" || type == "EOF") return fail(next->line, L"SEQEND is missing");
      Token t;
      tokens_.next(t, error_);
      RawObject raw;
      if (!readObject(t, raw)) return false;
      if (type == "SEQEND") return markerFor(raw, seq->seqEnd);
      raw.owner = owner->objectId();
      AcDbObject* sub = build(raw, true, owner);
      if (!sub) return false;
      seq->ids.append(sub->objectId());
    }
  }

  // The spatial index is made as the entities are read, every block they
  // may show having been read before them.
  bool entities() {
    if (!spacesReady(tokens_.line())) return false;
    if (!indexing_) db_.beginIndexingRead(fileObjects_);
    indexing_ = true;
    // Model space takes most of a file's entities: its list gets room for as
    // many as the file has objects (only the pages it fills are taken).
    if (AcDbBlockTableRecord* model = blockOf(db_.modelSpaceId()))
      model->reserveEntitiesRaw(static_cast<int>(std::min<size_t>(fileObjects_, INT_MAX)));
    return entityRun(nullptr, "ENDSEC") && atSectionEnd();
  }

  // Files without a block table still need model and paper space.
  bool spacesReady(size_t line) {
    if (db_.ensureTables()) return true;
    if (!db_.hasHandleLeft()) return failNoHandleLeft(line);
    return fail(line, L"a space is of the wrong kind");
  }

  // ---- BLOCKS ----
  bool blocks() {
    Token t;
    while (!atSectionEnd()) {
      if (!tokens_.next(t, error_)) return failEnd();
      if (t.code != 0 || trim(t.value) != "BLOCK") return fail(t.line, L"a block was expected");
      if (!block(t)) return false;
    }
    return true;
  }

  bool block(const Token& start) {
    // A block after the entities may change what references already indexed show.
    if (indexing_) indexedBlocksChanged_ = true;
    RawObject raw;
    if (!readObject(start, raw)) return false;
    filer_.subclass(L"AcDbBlockBegin");
    std::wstring name;
    AcGePoint3d origin;
    std::wstring comments;
    filer_.text(2, name);
    filer_.point(10, origin);
    filer_.text(4, comments);
    AcDbBlockTableRecord* record = blockOf(raw.owner);
    if (!record) {
      if (!spacesReady(raw.line)) return false;
      auto* table = AcDbBlockTable::cast(db_.blockTableId().stub()->object);
      AcDbObjectId existing = table->lookup(name);
      record = blockOf(existing);
      if (!record) {
        if (!acdbIsValidSymbolName(name, true)) {
          // An empty block that names no block and has no record holds
          // nothing to keep.
          const Token* next = tokens_.peek(error_);
          if (!next || next->code != 0 || trim(next->value) != "ENDBLK") return fail(raw.line, L"a block without a valid name");
          Token t;
          tokens_.next(t, error_);
          RawObject end;
          return readObject(t, end);
        }
        record = newBlock(*table, name, raw.line);
        if (!record) return false;
      }
    }
    record->setOrigin(origin);
    record->setComments(comments.c_str());
    AcDbObjectId begin;
    if (!markerFor(raw, begin) || !entityRun(record, "ENDBLK")) return false;
    // A block whose ENDBLK is missing ends where the next one begins.
    AcDbObjectId endId;
    if (trim(tokens_.peek(error_)->value) == "ENDBLK") {
      Token t;
      tokens_.next(t, error_);
      RawObject end;
      if (!readObject(t, end) || !markerFor(end, endId)) return false;
    }
    record->setBlockBeginEndIds(begin, endId);
    return true;
  }

  // Null, the reading failed, when no handle is left for it.
  AcDbBlockTableRecord* newBlock(AcDbBlockTable& table, const std::wstring& name, size_t line) {
    AcDbStub* stub = newStub(line);
    if (!stub) return nullptr;
    auto* record = new AcDbBlockTableRecord();
    record->setNameRaw(name);
    record->setOwnerIdRaw(table.objectId());
    db_.attachRaw(stub, record);
    table.appendRecordRaw(record->objectId());
    return record;
  }

  // ---- OBJECTS ----
  bool objects() {
    while (true) {
      const Token* next = tokens_.peek(error_);
      if (!next) return error_.empty() ? failEnd() : false;
      if (next->code != 0) return fail(next->line, L"an object was expected");
      if (atSectionEnd()) return true;
      Token t;
      tokens_.next(t, error_);
      RawObject raw;
      if (!readObject(t, raw)) return false;
      AcDbObject* obj = build(raw, false);
      if (!obj) return false;
      if (db_.namedObjectsDictionaryId().isNull() && raw.owner.isNull() && AcDbDictionary::cast(obj))
        db_.setNamedObjectsDictionaryRaw(obj->objectId());
    }
  }

  // ---- After the last section ----
  bool finish(size_t lastLine) {
    if (!spacesReady(lastLine) || !giveLayoutsTheirBlocks(lastLine)) return false;
    if (!db_.ensureDefaults()) {
      if (!db_.hasHandleLeft()) return failNoHandleLeft(lastLine);
      return fail(lastLine, L"the named-object dictionary, its groups or layouts, or a space is of the wrong kind");
    }
    if (!resolveNames(lastLine)) return false;
    // Entities whose layer or linetype a damaged file left unnamed; objects
    // filed in a dictionary whose file gave them no owner belong to it; the
    // texts holding the later columns of a paragraph text, which the file
    // gives the whole row's width, laid at its columns' width.
    AcDbObjectIdArray linkedColumns;
    db_.forEachStub([&](const AcDbStub& stub) {
      if (auto* dict = AcDbDictionary::cast(stub.object)) adoptEntries(*dict);
      auto* ent = AcDbEntity::cast(stub.object);
      if (!ent) return;
      if (!ent->layerId().isValid()) ent->setLayer(db_.layerZero(), false, true);
      if (!ent->linetypeId().isValid()) ent->setLinetype(db_.byLayerLinetype(), false);
      if (auto* text = AcDbMText::cast(ent)) text->layLinkedColumns(linkedColumns);
    });
    auto lookup = [&](int kind, const wchar_t* var) -> AcDbObjectId {
      auto it = namedSettings_.find(var);
      if (it == namedSettings_.end() || it->second.empty()) return {};
      auto* table = AcDbSymbolTable::cast(db_.tableId(kind).stub()->object);
      return table ? table->lookup(it->second) : AcDbObjectId();
    };
    if (AcDbObjectId id = lookup(AcDbDatabase::kLayers, L"$CLAYER"); !id.isNull()) db_.setClayerRaw(id);
    if (AcDbObjectId id = lookup(AcDbDatabase::kLinetypes, L"$CELTYPE"); !id.isNull()) db_.setCeltypeRaw(id);
    if (AcDbObjectId id = lookup(AcDbDatabase::kTextStyles, L"$TEXTSTYLE"); !id.isNull()) db_.setTextstyleRaw(id);
    db_.setUcsnameRaw(lookup(AcDbDatabase::kUcs, L"$UCSNAME"));
    // A drawing that could take no new object could not be worked on.
    if (!db_.hasHandleLeft()) return failNoHandleLeft(lastLine);
    reportRenumbered();
    reportMiscounted();
    reportBlocksContainingThemselves();
    // References to blocks found only now were not indexed as they were read.
    db_.endIndexingRead(!indexedBlocksChanged_ && unresolvedBlocks_.empty());
    // Indexed as they were read, at the width the file gave them.
    for (const AcDbObjectId& id : linkedColumns) db_.noteSpatialChange(id.stub());
    return true;
  }

  // A layout presents a block. One whose block the file does not hold (as
  // writers of files without block records give the layouts they add) gets
  // one, so that the drawing names only blocks it holds and every layout is
  // kept: the block whose record names the layout, else model space for the
  // model layout and paper space for another, while that space presents no
  // layout, else a paper-space block of its own: the first of the file's
  // "*Paper_SpaceN" blocks that presents no layout, or a new one. False,
  // the reading failed, when no handle was left for a new one.
  bool giveLayoutsTheirBlocks(size_t line) {
    auto* layouts = AcDbDictionary::cast(objectOf(db_.layoutDictionaryId()));
    if (!layouts) return true;
    for (const AcDbDictionary::Entry& entry : layouts->entries()) {
      auto* layout = AcDbLayout::cast(objectOf(entry.id));
      if (!layout || blockOf(layout->getBlockTableRecordId())) continue;
      AcDbBlockTableRecord* block = blockFor(*layout, line);
      if (!block) return false;
      layout->setBlockTableRecordId(block->objectId());
      block->setLayoutId(layout->objectId());
    }
    return true;
  }

  AcDbBlockTableRecord* blockFor(const AcDbLayout& layout, size_t line) {
    auto* table = AcDbBlockTable::cast(db_.blockTableId().stub()->object);
    for (const AcDbObjectId& id : table->recordIds())
      if (AcDbBlockTableRecord* block = blockOf(id); block && block->getLayoutId() == layout.objectId()) return block;
    const bool model = acdbNamesEqual(layout.layoutName(), L"Model");
    const auto presentsNone = [](const AcDbBlockTableRecord* block) {
      return block && !AcDbLayout::cast(objectOf(block->getLayoutId()));
    };
    if (AcDbBlockTableRecord* space = blockOf(model ? db_.modelSpaceId() : db_.paperSpaceId()); presentsNone(space))
      return space;
    for (int n = 0;; ++n) {
      const std::wstring name = ACDB_PAPER_SPACE + std::to_wstring(n);
      const AcDbObjectId held = table->lookup(name);
      if (held.isNull()) return newBlock(*table, name, line);
      if (AcDbBlockTableRecord* block = blockOf(held); presentsNone(block)) return block;
    }
  }

  // Names read before what they name. A name the file never defines gets an
  // empty record, as a missing layer does, so that what named it keeps it.
  // False, the reading failed, when no handle was left for such a record.
  bool resolveNames(size_t line) {
    auto* table = AcDbBlockTable::cast(db_.blockTableId().stub()->object);
    for (const auto& [id, name] : unresolvedBlocks_) {
      AcDbBlockTableRecord* record = blockOf(table->lookup(name));
      if (!record && acdbIsValidSymbolName(name, true) && !(record = newBlock(*table, name, line))) return false;
      if (record) AcDbBlockReference::cast(id.stub()->object)->setBlockTableRecordRaw(record->objectId());
    }
    for (const auto& [id, name] : unresolvedLinetypes_) {
      const AcDbObjectId linetype = db_.linetypeIdForName(name, true);
      if (!linetype.isNull()) AcDbLayerTableRecord::cast(id.stub()->object)->setLinetypeObjectId(linetype);
    }
    return true;
  }

  // An owner the file named but does not hold counts as none.
  static AcDbObject* objectOf(AcDbObjectId id) {
    AcDbStub* stub = id.stub();
    return stub ? stub->object : nullptr;
  }

  // The named-object dictionary is the root, owned by nothing even where a
  // damaged file files it in another dictionary: owned, it would no longer
  // be the root when the saved file is read.
  void adoptEntries(AcDbDictionary& dict) const {
    for (const AcDbDictionary::Entry& entry : dict.entries()) {
      AcDbObject* obj = objectOf(entry.id);
      if (obj && obj != &dict && entry.id != db_.namedObjectsDictionaryId() && !objectOf(obj->ownerId()))
        obj->setOwnerIdRaw(dict.objectId());
    }
  }

  AcDbDatabase& db_;
  std::string_view text_;
  Tokenizer tokens_;
  std::wstring& error_;
  AcDbDxfFiler filer_;
  std::wstring scratch_;
  std::string chunks_;  // an MTEXT's chunks of text as the file gives them, joined
  std::wstring markerName_;
  std::map<std::string, TypeName, std::less<>> typeNames_;
  std::unordered_map<std::wstring, MarkedClass, WideNameHash, std::equal_to<>> markedClasses_;
  std::vector<OpenPoint> points_;
  std::vector<Token> xdataTokens_;
  int codePage_ = 0;
  bool legacy_ = false;
  std::unordered_map<std::wstring, std::wstring> namedSettings_;
  std::vector<UnresolvedName> unresolvedBlocks_, unresolvedLinetypes_;
  MarkerHandles markers_;
  std::vector<Renumbered> renumbered_;
  std::vector<Miscounted> miscounted_;
  size_t fileObjects_ = 0;              // the objects the file gives handles to
  bool indexing_ = false;               // the ENTITIES section began the spatial index
  bool indexedBlocksChanged_ = false;   // a block was read after that
};

}  // namespace

namespace {

// A binary file is read as the text of its groups; its errors name the
// group, counted from 1, instead of a line of that text.
Acad::ErrorStatus readBinary(AcDbDatabase& db, std::string_view bytes, std::wstring& error) {
  std::string text;
  if (!binaryDxfToText(bytes, text, error)) return Acad::eDwgNeedsRecovery;
  Reader reader(db, text, error, false);
  if (reader.run()) return Acad::eOk;
  size_t line = 0;
  if (std::swscanf(error.c_str(), L"line %zu", &line) == 1) {
    const size_t colon = error.find(L':');
    error = L"group " + std::to_wstring((line + 1) / 2) + (colon == std::wstring::npos ? L"" : error.substr(colon));
  }
  return Acad::eDwgNeedsRecovery;
}

Acad::ErrorStatus read(AcDbDatabase& db, std::string_view text, std::wstring& error, bool mapped) {
  error.clear();
  if (isBinaryDxf(text)) return readBinary(db, text, error);
  Reader reader(db, text, error, mapped);
  return reader.run() ? Acad::eOk : Acad::eDwgNeedsRecovery;
}

}  // namespace

Acad::ErrorStatus readDatabase(AcDbDatabase& db, std::string_view text, std::wstring& error) {
  return read(db, text, error, false);
}

Acad::ErrorStatus loadDatabase(AcDbDatabase& db, const std::string& path, std::wstring& error) {
  // Opened without waiting: a FIFO's open would wait for a writer; it is
  // refused below as any file that is not a regular one.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      error = L"the drawing file does not exist";
      return Acad::eFileNotFound;
    }
    error = L"the drawing file cannot be opened";
    return Acad::eFileAccessErr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = L"the drawing file cannot be read";
    return Acad::eFileAccessErr;
  }
  // The file is mapped, not copied: the tokenizer reads it in place.
  size_t size = static_cast<size_t>(st.st_size);
  void* mapped = size ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : nullptr;
  ::close(fd);
  if (size && mapped == MAP_FAILED) {
    error = L"the drawing file cannot be read";
    return Acad::eFileAccessErr;
  }
  std::string_view text(static_cast<const char*>(mapped), size);
  AcDbDatabase fresh(false, true);
  Acad::ErrorStatus es = read(fresh, text, error, size != 0);
  if (size) ::munmap(mapped, size);
  if (es != Acad::eOk) return es;
  db.swapContents(fresh);
  return Acad::eOk;
}

}  // namespace korvel::dxf
