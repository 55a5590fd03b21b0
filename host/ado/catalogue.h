#pragma once
// Internal to host/ado: one open SQLite catalogue file and its statements.
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ado/variant.h"

// The longest a statement waits for another program's lock on a catalogue. Another program's ordinary write holds
// the lock for the milliseconds of its commit; a lock held for seconds is a transaction someone left open, which no
// wait outlasts. A few seconds ride out the one and leave a user at a picker waiting not much longer for the other.
inline constexpr long kCatalogueLockWaitSeconds = 5;

class CatalogueFile {
public:
  // Opens the file the connection string's "Data Source" names (".mdb" names
  // the ".db" file, see win/paths.h). A missing file is an error: it is never
  // created here. Throws _com_error.
  // Each statement waits up to waitSeconds, at most kCatalogueLockWaitSeconds, for a lock another connection
  // holds, then fails with korvelErrCatalogueBusy; the user's break (Esc or Ctrl-C, win/user_break.h) ends the
  // wait at once.
  static std::shared_ptr<CatalogueFile> open(const std::wstring& connectionString, bool readOnly, long waitSeconds);
  CatalogueFile(const CatalogueFile&) = delete;
  CatalogueFile& operator=(const CatalogueFile&) = delete;
  ~CatalogueFile();

  sqlite3* db() const { return db_; }
  const std::wstring& path() const { return path_; }
  // The table's name as the catalogue spells it; throws when it has none of
  // that name (compared without regard to case).
  std::wstring tableName(const std::wstring& name) const;
  // Whether name (compared without regard to case) is a table, not a view.
  bool isTable(const std::wstring& name) const;
  // Throws _com_error with the catalogue's message for a failed call.
  [[noreturn]] void fail(const std::wstring& what) const;

private:
  CatalogueFile(sqlite3* db, std::wstring path, std::chrono::milliseconds lockWait)
      : db_(db), path_(std::move(path)), lockWait_(lockWait) {}
  // SQLite's busy handler: true to try the locked statement again after a short sleep.
  static int waitForLock(void* file, int triesBefore);
  sqlite3* db_;
  std::wstring path_;
  std::chrono::milliseconds lockWait_;
  // When the statement waiting now first met the lock.
  std::chrono::steady_clock::time_point lockMet_;
};

// A prepared statement that is finalized when it leaves scope.
class CatalogueStatement {
public:
  // Prepares exactly one statement; trailing text other than blanks and ";"
  // is refused, so that no second statement can ride along.
  CatalogueStatement(const CatalogueFile& file, const std::wstring& sql);
  CatalogueStatement(const CatalogueStatement&) = delete;
  CatalogueStatement& operator=(const CatalogueStatement&) = delete;
  ~CatalogueStatement();

  void bindAll(const std::vector<_variant_t>& values);
  // True while there is a row.
  bool step();
  int columnCount() const;
  std::wstring columnName(int column) const;
  _variant_t column(int column) const;

private:
  const CatalogueFile& file_;
  sqlite3_stmt* statement_ = nullptr;
};

// A name quoted as an SQL identifier.
std::wstring korvelQuoteIdentifier(const std::wstring& name);
