#include "ado/createcatalogue.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "win/atomicfile.h"

namespace {

// Runs the script; empty on success. The file is a temporary one that is
// thrown away on failure, so it needs no journal.
std::string runScript(sqlite3* db, const std::string& script) {
  char* message = nullptr;
  const std::string all = "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;\n" + script;
  if (sqlite3_exec(db, all.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return {};
  std::string reason = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return reason;
}

}  // namespace

std::string korvelCreateCatalogue(const std::string& sqlPath, const std::string& dbPath) {
  std::ifstream in(sqlPath, std::ios::binary);
  if (!in) return "cannot read " + sqlPath;
  std::ostringstream script;
  script << in.rdbuf();

  return korvelSaveAtomically(dbPath, [&](const std::string& temp) -> std::string {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      const std::string reason = "cannot create " + temp + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
      sqlite3_close_v2(db);
      return reason;
    }
    const std::string failure = runScript(db, script.str());
    sqlite3_close_v2(db);
    return failure.empty() ? std::string() : sqlPath + ": " + failure;
  });
}
