#pragma once
// Documents and the document manager. The host edits one document at a
// time; locks, the resource-handle stack and the application context are
// kept so that callers' pairs can be checked.
#include <memory>
#include <string>
#include <vector>

#include "ed/inputpoint.h"
#include "rx/errors.h"
#include "rx/types.h"
#include "win/base_types.h"

class AcDbDatabase;
class AcDbTransactionManager;

namespace AcAp {
enum DocLockMode {
  kNone = 0x00,
  kAutoWrite = 0x01,
  kNotLocked = 0x02,
  kWrite = 0x04,
  kProtectedAutoWrite = 0x14,
  kRead = 0x20,
  kXWrite = 0x40,
};
}  // namespace AcAp

class AcApDocument {
 public:
  AcApDocument();
  AcDbDatabase* database() const { return database_; }
  // The document's drawing, which shows the view it was saved with.
  void setDatabase(AcDbDatabase* db);
  const ACHAR* fileName() const { return fileName_.c_str(); }
  const ACHAR* docTitle() const { return title_.c_str(); }
  void setFileName(const std::wstring& path);
  AcAp::DocLockMode lockMode(bool bIncludeMyLocks = true) const;
  AcAp::DocLockMode myLockMode() const { return lockMode(); }
  AcEdInputPointManager* inputPointManager() { return &inputPoints_; }
  // The transaction manager of the document's drawing; none without one.
  AcDbTransactionManager* transactionManager() const;
  // Locks held on the document (nested lockDocument calls count).
  int lockDepth() const { return static_cast<int>(locks_.size()); }

 private:
  friend class AcApDocManager;
  AcDbDatabase* database_ = nullptr;
  std::wstring fileName_;
  std::wstring title_;
  std::vector<AcAp::DocLockMode> locks_;
  AcEdInputPointManager inputPoints_;
};

class AcApDocManagerReactor {
 public:
  virtual ~AcApDocManagerReactor() = default;
  virtual void documentCreated(AcApDocument* doc) { (void)doc; }
  virtual void documentToBeDestroyed(AcApDocument* doc) { (void)doc; }
  virtual void documentLockModeChanged(AcApDocument* doc, AcAp::DocLockMode myPreviousMode,
                                       AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode currentMode,
                                       const ACHAR* globalCmdName) {
    (void)doc, (void)myPreviousMode, (void)myCurrentMode, (void)currentMode, (void)globalCmdName;
  }
  virtual void documentBecameCurrent(AcApDocument* doc) { (void)doc; }
};

class AcApDocManager {
 public:
  AcApDocument* curDocument() const { return current_.get(); }
  AcApDocument* mdiActiveDocument() const { return current_.get(); }
  int documentCount() const { return current_ ? 1 : 0; }
  Acad::ErrorStatus setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kNone, bool activate = false);

  Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                 const ACHAR* globalCmdName = nullptr, const ACHAR* localCmdName = nullptr,
                                 bool prompt = true);
  Acad::ErrorStatus unlockDocument(AcApDocument* doc);

  // A module's resources become the current ones (AfxGetResourceHandle)
  // until the matching pop, which returns the handle it took off; a pop
  // without a push does nothing and returns null.
  void pushResourceHandle(HINSTANCE hinst);
  HINSTANCE popResourceHandle();
  int resourceDepth() const { return static_cast<int>(resources_.size()); }

  void executeInApplicationContext(void (*procAddr)(void*), void* pData);
  bool isApplicationContext() const { return appContext_ > 0; }
  // From the application context only: reads the drawing and makes it the
  // current document (and the working database) in place of the one before;
  // the manager keeps the drawing until the document closes.
  Acad::ErrorStatus appContextOpenDocument(const ACHAR* fileName);

  // Queues text as if typed at the command line, run after the current
  // command: words are separated by blanks or line ends.
  Acad::ErrorStatus sendStringToExecute(AcApDocument* doc, const ACHAR* text, bool activate = true,
                                        bool wrapUpInactiveDoc = false, bool echoString = true);

  void addReactor(AcApDocManagerReactor* reactor);
  void removeReactor(AcApDocManagerReactor* reactor);

  // The host's session: a fresh document replaces the current one, whose
  // reactors hear of its end first.
  AcApDocument* newDocument();
  void closeDocument();

  // While held (a command is running), a drawing the manager replaces stays
  // alive, since the command may still use it; the last release frees them.
  void holdReplacedDrawings() { ++holds_; }
  void releaseReplacedDrawings();

  static AcApDocManager& instance();

 private:
  std::unique_ptr<AcApDocument> current_;
  std::unique_ptr<AcDbDatabase> opened_;  // the drawing appContextOpenDocument read
  std::vector<std::unique_ptr<AcDbDatabase>> replaced_;  // drawings kept until the holds end
  int holds_ = 0;
  std::vector<HINSTANCE> resources_;  // the handles each push replaced
  std::vector<AcApDocManagerReactor*> reactors_;
  int appContext_ = 0;
};

namespace korvel {
// The name a drawing read from `fileName` is saved under: that name, or,
// when the file read was found under a name in another case (as the
// modules' Windows paths are found), the file's own name, so that a save
// replaces the file read rather than making a new one beside it.
std::wstring nameOfDrawingRead(const std::wstring& fileName);
}  // namespace korvel

#define acDocManager (&AcApDocManager::instance())
inline AcApDocManager* acDocManagerPtr() { return &AcApDocManager::instance(); }
