#pragma once
// What test programs share for catalogues another program holds: a connection of its own to a catalogue file that
// keeps it locked, readers shut out, as a write transaction of another program does at its commit (or as the
// sqlite3 shell's BEGIN EXCLUSIVE does), until the guard leaves scope. Test programs that use it link sqlite3.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

class CatalogueLock {
 public:
  explicit CatalogueLock(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.string().c_str(), &db_), SQLITE_OK) << file;
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << file;
  }
  CatalogueLock(const CatalogueLock&) = delete;
  CatalogueLock& operator=(const CatalogueLock&) = delete;
  // Closing the connection rolls its transaction back and lets the lock go.
  ~CatalogueLock() { sqlite3_close(db_); }

 private:
  sqlite3* db_ = nullptr;
};
