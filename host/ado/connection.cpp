#include "ado/connection.h"

#include "ado/catalogue.h"

#include <sqlite3.h>

bool Connection::isClassName(const wchar_t* className) { return korvelIsClassName(className, L"ADODB.CONNECTION"); }

HRESULT Connection::Open(const _variant_t& connectionString, const _variant_t&, const _variant_t&, long) {
  if (file_) throw _com_error(E_FAIL, L"Operation is not allowed when the object is open.");
  const _bstr_t text(connectionString);
  file_ = CatalogueFile::open(text.str(), mode_ == adModeRead, timeoutSeconds_);
  connectionString_ = text;
  return S_OK;
}

HRESULT Connection::Close() {
  if (!file_) throw _com_error(adErrObjectClosed, L"Operation is not allowed when the object is closed.");
  file_.reset();
  return S_OK;
}

std::shared_ptr<CatalogueFile> Connection::file() const {
  if (!file_) throw _com_error(adErrObjectClosed, L"Operation is not allowed when the object is closed.");
  return file_;
}

namespace {
void runOn(const CatalogueFile& file, const char* sql) {
  if (sqlite3_exec(file.db(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) file.fail(L"Transaction failed");
}
}  // namespace

long Connection::BeginTrans() {
  runOn(*file(), "BEGIN IMMEDIATE");
  return 1;
}

HRESULT Connection::CommitTrans() {
  runOn(*file(), "COMMIT");
  return S_OK;
}

HRESULT Connection::RollbackTrans() {
  runOn(*file(), "ROLLBACK");
  return S_OK;
}
