#pragma once
// A connection to one catalogue file, opened with a connection string such as
// "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=D:\\KORVEL\\Database\\平面.mdb"
// (or the Jet 4.0 provider's): only "Data Source" matters; the file is the
// SQLite file of that name (".mdb" read as ".db"). A missing file is an
// error, never a new empty catalogue. Failures throw _com_error.
#include <memory>
#include <string>

#include "ado/adoenums.h"
#include "ado/comerror.h"
#include "ado/comptr.h"
#include "ado/variant.h"

class CatalogueFile;

// The file a connection string's "Data Source" names, as it lies on disk (".mdb" read as ".db", see win/paths.h),
// for saying which file is meant; empty when it names none.
std::wstring korvelCatalogueFile(const std::wstring& connectionString);

class Connection {
public:
  static bool isClassName(const wchar_t* className);

  // The user name, password and options are accepted as the desktop callers
  // pass them; the file opens at once (adAsyncConnect included).
  HRESULT Open(const _variant_t& connectionString, const _variant_t& user = _variant_t(L""),
               const _variant_t& password = _variant_t(L""), long options = adConnectUnspecified);
  HRESULT Close();
  // A transaction over this connection's file: changes made through
  // recordsets opened on this connection reach the file together at
  // CommitTrans, or not at all after RollbackTrans. BeginTrans returns the
  // nesting level (1); transactions do not nest.
  long BeginTrans();
  HRESULT CommitTrans();
  HRESULT RollbackTrans();
  long GetState() const { return file_ ? adStateOpen : adStateClosed; }

  // How long a statement waits for a lock another connection holds, at most
  // kCatalogueLockWaitSeconds (catalogue.h) whatever is asked, before it
  // fails with korvelErrCatalogueBusy. Unset (ADO's 15 seconds), it waits
  // that longest time. The user's break (Esc or Ctrl-C) ends the wait.
  void PutConnectionTimeout(long seconds) { timeoutSeconds_ = seconds; }
  long GetConnectionTimeout() const { return timeoutSeconds_; }
  // adModeRead opens the file read-only; the mode is used at the next Open.
  void PutMode(long mode) { mode_ = mode; }
  long GetMode() const { return mode_; }
  _bstr_t GetConnectionString() const { return connectionString_; }

  // The open file, for the recordsets of this connection; throws when closed.
  std::shared_ptr<CatalogueFile> file() const;

private:
  std::shared_ptr<CatalogueFile> file_;
  _bstr_t connectionString_;
  long timeoutSeconds_ = 15;
  long mode_ = adModeUnknown;
};

using _ConnectionPtr = KorvelComPtr<Connection>;
