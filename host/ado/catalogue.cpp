#include "ado/catalogue.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <filesystem>
#include <thread>

#include "ado/comerror.h"
#include "rx/text_codec.h"
#include "win/paths.h"
#include "win/user_break.h"

namespace {

// How often a statement tries again a catalogue another connection holds locked, and looks for the user's break.
constexpr auto kLockRetry = std::chrono::milliseconds(20);

std::wstring trimmed(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

bool sameKey(const std::wstring& a, const wchar_t* b) {
  const std::wstring_view v = b;
  if (a.size() != v.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(v[i])) return false;
  return true;
}

// The "Data Source" of "Provider=...;Data Source=PATH;..."; values may be quoted.
std::wstring dataSource(const std::wstring& connectionString) {
  std::size_t start = 0;
  while (start <= connectionString.size()) {
    std::size_t end = connectionString.find(L';', start);
    if (end == std::wstring::npos) end = connectionString.size();
    const std::wstring part = connectionString.substr(start, end - start);
    start = end + 1;
    const auto equals = part.find(L'=');
    if (equals == std::wstring::npos || !sameKey(trimmed(part.substr(0, equals)), L"data source")) continue;
    std::wstring value = trimmed(part.substr(equals + 1));
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

// A failure the catalogue reports as damage (not a database, a malformed page), as a lock another program holds or
// as a file the system does not let this program open or read is told apart from the others.
HRESULT failureCode(sqlite3* db) {
  switch (sqlite3_errcode(db) & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return korvelErrCatalogueDamaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return korvelErrCatalogueBusy;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR: return korvelErrCatalogueUnreadable;
    default: return E_FAIL;
  }
}

}  // namespace

std::wstring korvelQuoteIdentifier(const std::wstring& name) {
  std::wstring out = L"\"";
  for (wchar_t c : name) out += c == L'"' ? L"\"\"" : std::wstring(1, c);
  return out + L"\"";
}

std::wstring korvelCatalogueFile(const std::wstring& connectionString) {
  const std::wstring source = dataSource(connectionString);
  if (source.empty()) return {};
  return korvelWideName(std::filesystem::path(korvelHostPath(source)).lexically_normal());
}

std::shared_ptr<CatalogueFile> CatalogueFile::open(const std::wstring& connectionString, bool readOnly, long waitSeconds) {
  const std::wstring source = dataSource(connectionString);
  if (source.empty()) throw _com_error(E_FAIL, L"The connection string names no Data Source.");
  const std::string path = korvelHostPath(source);
  const std::wstring shown = korvelWideName(path);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    throw _com_error(korvelErrCatalogueMissing, L"Could not find file '" + shown + L"'.");
  // SQLite takes an empty file for an empty database: a catalogue emptied by a broken copy would pass for one
  // without tables.
  if (st.st_size == 0) throw _com_error(korvelErrCatalogueDamaged, L"'" + shown + L"' is empty, not a catalogue.");
  sqlite3* db = nullptr;
  const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    const std::wstring message = korvelFromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
    const HRESULT code = db ? failureCode(db) : E_FAIL;
    sqlite3_close_v2(db);
    throw _com_error(code, L"Cannot open catalogue '" + shown + L"': " + message + L".");
  }
  const std::chrono::seconds lockWait(std::clamp(waitSeconds, 0L, kCatalogueLockWaitSeconds));
  std::shared_ptr<CatalogueFile> file(new CatalogueFile(db, shown, lockWait));
  sqlite3_busy_handler(db, &CatalogueFile::waitForLock, file.get());
  // SQLite reads the header only at the first statement: a file that is not a catalogue, or is cut short (its
  // header counts more pages than it holds), must fail here, at the open; so must one that another program
  // holds locked.
  try {
    CatalogueStatement probe(*file, L"SELECT count(*) FROM sqlite_master");
    probe.step();
  } catch (const _com_error& error) {
    const wchar_t* what =
        error.Error() == korvelErrCatalogueBusy ? L"' is in use by another program: " : L"' is not a catalogue: ";
    throw _com_error(error.Error(), L"'" + shown + what + korvelFromUtf8(sqlite3_errmsg(db)) + L".");
  }
  return file;
}

CatalogueFile::~CatalogueFile() { sqlite3_close_v2(db_); }

int CatalogueFile::waitForLock(void* file, int triesBefore) {
  auto* self = static_cast<CatalogueFile*>(file);
  const auto now = std::chrono::steady_clock::now();
  if (triesBefore == 0) self->lockMet_ = now;
  if (korvelBreakPending() || now - self->lockMet_ >= self->lockWait_) return 0;
  std::this_thread::sleep_for(kLockRetry);
  return 1;
}

void CatalogueFile::fail(const std::wstring& what) const {
  throw _com_error(failureCode(db_), what + L": " + korvelFromUtf8(sqlite3_errmsg(db_)) + L" (catalogue '" + path_ + L"').");
}

std::wstring CatalogueFile::tableName(const std::wstring& name) const {
  CatalogueStatement find(*this,
                          L"SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE "
                          L"AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
  find.bindAll({_variant_t(name.c_str())});
  if (!find.step())
    throw _com_error(E_FAIL, L"The catalogue '" + path_ + L"' has no table named '" + name + L"'.");
  return find.column(0).bstrVal;
}

bool CatalogueFile::isTable(const std::wstring& name) const {
  CatalogueStatement find(*this, L"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
  find.bindAll({_variant_t(name.c_str())});
  return find.step();
}

CatalogueStatement::CatalogueStatement(const CatalogueFile& file, const std::wstring& sql) : file_(file) {
  const std::string text = korvelToUtf8(sql);
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(file.db(), text.c_str(), static_cast<int>(text.size()), &statement_, &tail) != SQLITE_OK)
    file.fail(L"Cannot run \"" + sql + L"\"");
  for (; tail && *tail; ++tail) {
    if (*tail == ';' || *tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n') continue;
    sqlite3_finalize(statement_);
    throw _com_error(E_FAIL, L"Only one statement can be run at a time: \"" + sql + L"\".");
  }
  if (!statement_) throw _com_error(E_FAIL, L"The statement is empty.");
}

CatalogueStatement::~CatalogueStatement() { sqlite3_finalize(statement_); }

void CatalogueStatement::bindAll(const std::vector<_variant_t>& values) {
  const int wanted = sqlite3_bind_parameter_count(statement_);
  if (wanted != static_cast<int>(values.size()))
    throw _com_error(adErrInvalidArgument, L"The statement takes " + std::to_wstring(wanted) + L" values, " +
                                               std::to_wstring(values.size()) + L" were given.");
  for (int i = 0; i < wanted; ++i) {
    const _variant_t& v = values[static_cast<std::size_t>(i)];
    int rc = SQLITE_OK;
    switch (v.vt) {
      case VT_EMPTY:
      case VT_NULL: rc = sqlite3_bind_null(statement_, i + 1); break;
      case VT_R8: rc = sqlite3_bind_double(statement_, i + 1, v.dblVal); break;
      case VT_BOOL: rc = sqlite3_bind_int(statement_, i + 1, v.boolVal ? 1 : 0); break;
      case VT_BSTR:
      case VT_DATE: {
        const std::string text = korvelToUtf8(static_cast<_bstr_t>(v).str());
        rc = sqlite3_bind_text(statement_, i + 1, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
      }
      default: rc = sqlite3_bind_int64(statement_, i + 1, static_cast<long long>(v));
    }
    if (rc != SQLITE_OK) file_.fail(L"Cannot bind a value");
  }
}

bool CatalogueStatement::step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  file_.fail(L"The statement failed");
}

int CatalogueStatement::columnCount() const { return sqlite3_column_count(statement_); }

std::wstring CatalogueStatement::columnName(int column) const {
  const char* name = sqlite3_column_name(statement_, column);
  return korvelFromUtf8(name ? name : "");
}

_variant_t CatalogueStatement::column(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL: return _variant_t::null();
    case SQLITE_INTEGER: return _variant_t(static_cast<long>(sqlite3_column_int64(statement_, column)));
    case SQLITE_FLOAT: return _variant_t(sqlite3_column_double(statement_, column));
    case SQLITE_TEXT: break;
    default: throw _com_error(DISP_E_TYPEMISMATCH, L"Binary fields cannot be read (column \"" + columnName(column) + L"\").");
  }
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const std::wstring text = korvelFromUtf8(std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))));
  // Text in a column declared as a date reads as a date.
  std::string declared = sqlite3_column_decltype(statement_, column) ? sqlite3_column_decltype(statement_, column) : "";
  for (char& c : declared) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  DATE date = 0;
  if (declared.find("DATE") != std::string::npos && korvelParseDate(text, date)) return _variant_t(date, VT_DATE);
  return _variant_t(text.c_str());
}
