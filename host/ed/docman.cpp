#include "ed/docman.h"

#include <algorithm>
#include <filesystem>

#include "db/database.h"
#include "db/drawing_format.h"
#include "db/session_drawing.h"
#include "db/transaction.h"
#include "ed/cmdline.h"
#include "ed/saved_view.h"
#include "ui/file.h"
#include "ui/output_sink.h"
#include "ui/resources.h"
#include "win/paths.h"

namespace {

// The current document's drawing is the one the session has open.
const AcDbDatabase* documentDrawing() {
  const AcApDocument* doc = AcApDocManager::instance().curDocument();
  return doc ? doc->database() : nullptr;
}

struct SessionDrawingRegistration {
  SessionDrawingRegistration() { korvel::setSessionDrawing(&documentDrawing); }
} sessionDrawingRegistration;

}  // namespace

AcApDocument::AcApDocument() : title_(L"Drawing1.dwg"), inputPoints_(this) {}

AcDbTransactionManager* AcApDocument::transactionManager() const { return acdbTransactionManagerOf(database_); }

void AcApDocument::setDatabase(AcDbDatabase* db) {
  database_ = db;
  if (db) korvel::showSavedView(*db);
}

void AcApDocument::setFileName(const std::wstring& path) {
  fileName_ = path;
  title_ = korvelFileNameOf(path.c_str()).GetString();
}

AcAp::DocLockMode AcApDocument::lockMode(bool) const { return locks_.empty() ? AcAp::kNotLocked : locks_.back(); }

AcApDocManager& AcApDocManager::instance() {
  static AcApDocManager manager;
  return manager;
}

AcApDocument* AcApDocManager::newDocument() {
  closeDocument();
  current_ = std::make_unique<AcApDocument>();
  for (AcApDocManagerReactor* r : std::vector(reactors_)) r->documentCreated(current_.get());
  for (AcApDocManagerReactor* r : std::vector(reactors_)) r->documentBecameCurrent(current_.get());
  return current_.get();
}

void AcApDocManager::closeDocument() {
  if (!current_) return;
  for (AcApDocManagerReactor* r : std::vector(reactors_)) r->documentToBeDestroyed(current_.get());
  current_.reset();
  if (!opened_) return;
  if (acdbHostApplicationServices()->workingDatabase() == opened_.get())
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (holds_ > 0)
    replaced_.push_back(std::move(opened_));
  else
    opened_.reset();
}

void AcApDocManager::releaseReplacedDrawings() {
  if (holds_ > 0 && --holds_ == 0) replaced_.clear();
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode, bool) {
  if (!doc || doc != current_.get()) return Acad::eInvalidInput;
  if (mode != AcAp::kNone) return lockDocument(doc, mode);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode, const ACHAR* globalCmdName,
                                               const ACHAR*, bool) {
  if (!doc || doc != current_.get()) return Acad::eInvalidInput;
  AcAp::DocLockMode previous = doc->lockMode();
  doc->locks_.push_back(mode);
  for (AcApDocManagerReactor* r : std::vector(reactors_))
    r->documentLockModeChanged(doc, previous, mode, mode, globalCmdName ? globalCmdName : L"");
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc) {
  if (!doc || doc != current_.get()) return Acad::eInvalidInput;
  if (doc->locks_.empty()) return Acad::eNotApplicable;
  AcAp::DocLockMode previous = doc->locks_.back();
  doc->locks_.pop_back();
  for (AcApDocManagerReactor* r : std::vector(reactors_))
    r->documentLockModeChanged(doc, previous, doc->lockMode(), doc->lockMode(), L"");
  return Acad::eOk;
}

void AcApDocManager::pushResourceHandle(HINSTANCE hinst) {
  resources_.push_back(AfxGetResourceHandle());
  AfxSetResourceHandle(hinst);
}

HINSTANCE AcApDocManager::popResourceHandle() {
  if (resources_.empty()) return nullptr;
  HINSTANCE popped = AfxGetResourceHandle();
  AfxSetResourceHandle(resources_.back());
  resources_.pop_back();
  return popped;
}

void AcApDocManager::executeInApplicationContext(void (*procAddr)(void*), void* pData) {
  if (!procAddr) return;
  ++appContext_;
  procAddr(pData);
  --appContext_;
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const ACHAR* fileName) {
  if (!isApplicationContext()) return Acad::eNotApplicable;
  if (!fileName || !*fileName) return Acad::eInvalidInput;
  auto drawing = std::make_unique<AcDbDatabase>(false);
  if (const Acad::ErrorStatus es = drawing->readDwgFile(fileName); es != Acad::eOk) return es;
  AcApDocument* doc = newDocument();
  doc->setDatabase(drawing.get());
  doc->setFileName(korvel::nameOfDrawingRead(fileName));
  acdbHostApplicationServices()->setWorkingDatabase(drawing.get());
  opened_ = std::move(drawing);
  korvelShow(std::wstring(L"[open] ") + fileName);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* doc, const ACHAR* text, bool, bool,
                                                       bool echoString) {
  if (!doc || doc != current_.get() || !text) return Acad::eInvalidInput;
  // What reaches the command line, exactly as sent (a trailing blank ends a command name as Enter would).
  if (echoString) korvelShow(std::wstring(L"[command line] \"") + text + L"\"");
  korvel::CommandLine::instance().queueTyped(text);
  return Acad::eOk;
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
  if (reactor && std::find(reactors_.begin(), reactors_.end(), reactor) == reactors_.end()) reactors_.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) {
  reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}

std::wstring korvel::nameOfDrawingRead(const std::wstring& fileName) {
  const DrawingFileFormat& format = drawingFileFormat();
  if (!format.file) return fileName;
  const std::string read = format.file(fileName.c_str(), true);
  return read == format.file(fileName.c_str(), false) ? fileName : korvelWideName(read);
}
