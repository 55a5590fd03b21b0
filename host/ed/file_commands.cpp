// The desktop host's file commands at the command line: QSAVE (and SAVE)
// write the drawing to its file, asking for a name when it has none; SAVEAS
// writes it under a new name, which it keeps; OPEN reads another drawing
// and NEW starts an empty one in its place; QUIT and EXIT end the session.
// Before a drawing with changes not yet saved is put away, a box asks
// whether to save them (its default, Cancel, loses nothing). File names are
// asked on the command line, as the desktop host does with its file
// dialogs off; Enter takes the name shown in brackets. Every save goes
// through the drawing's own atomic save, and OPEN through the drawing
// database's ordinary read. A save that would replace a file another program
// changed since this session read or saved it asks first (its default, No,
// loses nothing). A save that fails or is refused, an OPEN or NEW that leaves
// the drawing in place, and a QUIT that is cancelled, end a script's run, as
// a failed command does: what follows would work on, and save over, the
// drawing before it. At a terminal the user is told and goes on.
//
// A drawing counts as changed when a command leaves an undo step more or
// fewer (UNDO included) than it found.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/drawing_format.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/docman.h"
#include "ed/editor.h"
#include "ed/file_commands.h"
#include "ed/hostcmds.h"
#include "ed/inputparse.h"
#include "ed/prompts.h"
#include "ed/recovery_file.h"
#include "ed/saved_view.h"
#include "ui/message_box.h"
#include "rx/nocase.h"
#include "win/paths.h"

namespace korvel {
namespace {

// Whether the current document's drawing has changes not yet saved; a new
// document starts without.
struct DrawingState : AcApDocManagerReactor {
  bool modified = false;
  void documentCreated(AcApDocument*) override { modified = false; }
};

DrawingState& drawingState() {
  static DrawingState state;
  return state;
}

// Marks the drawing changed when a command, run from the command prompt,
// changed it.
class ChangeTracker : public AcEditorReactor {
 public:
  void commandWillStart(const ACHAR*) override {
    if (depth_++ > 0) return;
    db_ = acdbHostApplicationServices()->workingDatabase();
    steps_ = db_ ? db_->undoGroupCount() : 0;
  }
  void commandEnded(const ACHAR*) override { finish(); }
  void commandCancelled(const ACHAR*) override { finish(); }
  void commandFailed(const ACHAR*) override { finish(); }

 private:
  void finish() {
    if (depth_ == 0 || --depth_ > 0) return;
    AcApDocument* doc = acDocManager->curDocument();
    // A command that opened another drawing leaves that one unchanged.
    if (!doc || !db_ || doc->database() != db_) return;
    if (db_->undoGroupCount() != steps_) drawingState().modified = true;
  }

  int depth_ = 0;
  AcDbDatabase* db_ = nullptr;
  int steps_ = 0;
};

// A file command that did not do what was asked: the user is told, and a
// script's run ends there.
bool notDone(const std::wstring& message) {
  commandMessage(L"\n" + message);
  CommandLine& line = CommandLine::instance();
  if (!line.interactive()) line.fail(message);
  return false;
}

// Whether a file name is asked to read a drawing (OPEN) or to save one.
enum class FileUse { kRead, kSave };

// The file a drawing name reads or saves, as the drawing file format takes
// it: reading finds a name in another case (as the modules' Windows paths
// need), a save writes the name as it is, so that the checks here look at
// the file that would be read or replaced.
std::string drawingFile(const std::wstring& name, FileUse use) {
  const DrawingFileFormat& format = drawingFileFormat();
  if (!format.file) return korvelFilePath(name).native();
  return format.file(name.c_str(), use == FileUse::kRead);
}

std::wstring withoutQuotes(std::wstring text) {
  text = trim(text);
  if (text.size() >= 2 && text.front() == L'"' && text.back() == L'"') text = text.substr(1, text.size() - 2);
  return text;
}

// What a file command left undone because a prompt or a box was cancelled
// (or Enter gave no name): the user at a terminal chose so; a script's run
// ends with the line, unless it has ended already (a save that failed on the
// way has said why).
std::nullopt_t leftUndone(const std::wstring& message) {
  const CommandLine& line = CommandLine::instance();
  if (!line.interactive() && !line.failed()) notDone(message);
  return std::nullopt;
}

// A file name typed at the prompt, as long as a path the system takes;
// Enter takes the suggestion. None when no name, or a folder's, was given.
std::optional<std::wstring> askFileName(const std::wstring& prompt, const std::wstring& suggested,
                                        const std::wstring& undone, FileUse use) {
  std::wstring typed;
  const std::wstring text = prompt + (suggested.empty() ? L"" : L" <" + suggested + L">") + L": ";
  if (promptFileName(text.c_str(), typed) != RTNORM) return leftUndone(undone + L": 没有给出文件名。");
  std::wstring name = withoutQuotes(typed);
  if (name.empty()) name = suggested;
  if (name.empty()) return leftUndone(undone + L": 没有给出文件名。");
  // A name ending in a separator names a folder: the drawing would be a
  // hidden ".dxf" inside it.
  const bool folderName = korvelIsFolderSeparator(name.back());
  // Drawings are DXF files: a name without an extension, or ending ".dwg", is saved and read as ".dxf".
  std::filesystem::path file = korvelFilePath(name);
  if (!folderName && (file.extension().empty() || equalsNoCase(korvelWideName(file.extension()), L".dwg")))
    file.replace_extension(".dxf");
  name = korvelWideName(file);
  std::error_code ec;
  if (folderName || std::filesystem::is_directory(drawingFile(name, use), ec)) {
    notDone(L"“" + name + L"” 是文件夹名，不是图形文件名。");
    return std::nullopt;
  }
  return name;
}

std::wstring shownPath(const std::wstring& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(korvelFilePath(path), ec);
  return ec ? path : korvelWideName(absolute);
}

// Why a drawing file could not be read or written, as the user is told.
std::wstring fileProblem(Acad::ErrorStatus status, const std::wstring& detail) {
  switch (status) {
    case Acad::eFileNotFound:
      return L"文件不存在。";
    case Acad::eIsWriteProtected:
      return L"文件或其所在的文件夹是只读的。";
    default:
      return detail;
  }
}

// Whether the file may be replaced although another program changed it
// since this session read or saved it: the user decides.
bool mayReplaceChangedFile(const std::wstring& path) {
  const std::wstring changed = L"在打开或上次保存之后已被其他程序改动";
  const std::wstring question = path + L" " + changed + L"。要替换它吗?";
  if (korvelMessageBox(nullptr, question.c_str(), L"KORVEL", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES)
    return true;
  return notDone(L"未保存 " + path + L": 文件" + changed + L"。");
}

// The box is asked with nothing held; the save checks the file once more
// while it holds it, and another session's save of it in between (or while
// the box was up) has the box asked again.
bool saveDrawing(AcApDocument& doc, const std::wstring& path) {
  AcDbDatabase* db = doc.database();
  if (!db) return false;
  Acad::ErrorStatus status = Acad::eOk;
  do {
    if (const std::optional<KorvelFileStamp> changed = db->fileChangedOnDisk(path.c_str())) {
      if (!mayReplaceChangedFile(path)) return false;
      db->acceptFileOnDisk(*changed);
    }
    keepCurrentView(*db);
    status = db->saveAs(path.c_str(), false);
  } while (status == Acad::eFileChangedOnDisk);
  if (status != Acad::eOk) return notDone(L"无法保存 " + path + L": " + fileProblem(status, db->lastFileError()));
  doc.setFileName(path);
  drawingState().modified = false;
  commandMessage(L"\n已保存 " + shownPath(path));
  return true;
}

// The name a drawing without one is offered: its title, as a DXF file.
std::wstring suggestedName(const AcApDocument& doc) {
  if (*doc.fileName()) return doc.fileName();
  return korvelWideName(korvelFilePath(doc.docTitle()).replace_extension(".dxf"));
}

bool saveAs(AcApDocument& doc) {
  const std::wstring undone = L"未保存 " + std::wstring(doc.docTitle());
  auto name = askFileName(L"\n另存为文件名", suggestedName(doc), undone, FileUse::kSave);
  if (!name) return false;
  std::error_code ec;
  const bool other = *name != doc.fileName();
  if (other && std::filesystem::exists(drawingFile(*name, FileUse::kSave), ec)) {
    const std::wstring question = *name + L" 已存在。要替换它吗?";
    if (korvelMessageBox(nullptr, question.c_str(), L"另存为", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
      return notDone(L"未保存 " + *name + L": 文件已存在。");
  }
  return saveDrawing(doc, *name);
}

bool quickSave(AcApDocument& doc) { return *doc.fileName() ? saveDrawing(doc, doc.fileName()) : saveAs(doc); }

// Whether the drawing may be put away: it has no unsaved changes, or the
// user saved them or chose to lose them.
bool mayPutAway(AcApDocument& doc) {
  if (!drawingState().modified) return true;
  const std::wstring question = std::wstring(L"是否将改动保存到 ") + doc.docTitle() + L"?";
  switch (korvelMessageBox(nullptr, question.c_str(), L"KORVEL", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3)) {
    case IDYES:
      return quickSave(doc);
    case IDNO:
      return true;
    default:
      return false;
  }
}

void withDocument(bool (*action)(AcApDocument&)) {
  if (AcApDocument* doc = acDocManager->curDocument()) action(*doc);
}

void openCommand() {
  AcApDocument* doc = acDocManager->curDocument();
  if (!doc) return;
  const std::wstring undone = L"未打开图形";
  if (!mayPutAway(*doc)) {
    leftUndone(undone + L": 已取消。");
    return;
  }
  auto name = askFileName(L"\n输入要打开的图形文件名", L"", undone, FileUse::kRead);
  if (!name) return;
  struct Request {
    std::wstring path;
    Acad::ErrorStatus status = Acad::eOk;
  } request{*name};
  acDocManager->executeInApplicationContext(
      [](void* data) {
        auto* r = static_cast<Request*>(data);
        r->status = acDocManager->appContextOpenDocument(r->path.c_str());
      },
      &request);
  if (request.status == Acad::eOk) return tellOfRecoveryFiles();
  // The reason is the drawing reader's: reading the file once more finds it.
  AcDbDatabase unread(false);
  const Acad::ErrorStatus status = unread.readDwgFile(name->c_str());
  notDone(L"无法打开 " + *name + L": " + fileProblem(status, unread.lastFileError()));
}

// New drawings stay to the end of the session, as the drawing korvelcad
// started with does: objects of the modules' classes in them are deleted by
// the modules' own code, which is gone once the modules unload.
std::vector<std::unique_ptr<AcDbDatabase>>& newDrawings() {
  static auto* drawings = new std::vector<std::unique_ptr<AcDbDatabase>>;
  return *drawings;
}

void newCommand() {
  AcApDocument* doc = acDocManager->curDocument();
  if (!doc) return;
  if (!mayPutAway(*doc)) {
    leftUndone(L"未新建图形: 已取消。");
    return;
  }
  newDrawings().push_back(std::make_unique<AcDbDatabase>(true));
  AcDbDatabase* drawing = newDrawings().back().get();
  AcApDocument* fresh = acDocManager->newDocument();
  fresh->setDatabase(drawing);
  acdbHostApplicationServices()->setWorkingDatabase(drawing);
  commandMessage(std::wstring(L"\n新图形 ") + fresh->docTitle());
}

void quitCommand() {
  AcApDocument* doc = acDocManager->curDocument();
  if (doc && !mayPutAway(*doc)) {
    leftUndone(L"未退出: 已取消。");
    return;
  }
  CommandLine::instance().quit();
}

}  // namespace

std::wstring drawingLabel() {
  AcApDocument* doc = acDocManager->curDocument();
  if (!doc) return L"";
  return std::wstring(doc->docTitle()) + (drawingState().modified ? L"*" : L"");
}

bool drawingHasUnsavedChanges() { return drawingState().modified; }

void registerFileCommands(CommandLine& line) {
  static ChangeTracker tracker;
  acedEditor->addReactor(&tracker);
  acDocManager->addReactor(&drawingState());
  line.registerHostCommand(L"QSAVE", [] { withDocument(quickSave); }, false);
  line.registerHostCommand(L"SAVE", [] { withDocument(quickSave); }, false);
  line.registerHostCommand(L"SAVEAS", [] { withDocument(saveAs); }, false);
  line.registerHostCommand(L"OPEN", openCommand, false);
  line.registerHostCommand(L"NEW", newCommand, false);
  line.registerHostCommand(L"QUIT", quitCommand, false);
  line.registerHostCommand(L"EXIT", quitCommand, false);
}

}  // namespace korvel
