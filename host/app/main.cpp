// korvelcad: opens a drawing (or a new one), loads the system's modules and
// runs command-line input from a script or the terminal.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/database_list.h"
#include "db/drawing_format.h"
#include "db/saved_drawing_files.h"
#include "ed/aliases.h"
#include "ed/cmdline.h"
#include "ed/dialoginput.h"
#include "ed/docman.h"
#include "ed/recovery_file.h"
#include "ed/saved_view.h"
#include "gi/drawing_svg.h"
#include "options.h"
#include "session_end.h"
#include "win/dynlinker.h"
#include "startup.h"
#include "terminal_codeset.h"
#include "terminal_input.h"
#include "terminal_signals.h"
#include "rx/text_codec.h"
#include "win/module.h"
#include "win/paths.h"
#include "win/registry.h"
#include "ui/registry_profile.h"

namespace {

// Text on standard output or standard error, as a terminal shows it.
void print(std::FILE* stream, const std::string& utf8) {
  const std::string bytes = korvelcad::shownOn(stream, utf8);
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

int failWith(const std::string& reason, int status) {
  print(stderr, "korvelcad: " + reason + "\n");
  return status;
}

// A file name as a message shows it: bytes that are not UTF-8 escaped.
std::string shown(const std::string& name) { return korvelToUtf8(korvelWideName(name)); }

// Whether standard input is open for reading: not closed, nor open for
// writing only (as nohup leaves it when started at a terminal). Closed, it
// would be the first file the session opens that is read as the script.
bool standardInputOpenForReading() {
  const int flags = ::fcntl(STDIN_FILENO, F_GETFL);
  return flags >= 0 && (flags & O_ACCMODE) != O_WRONLY;
}

// Whether standard input can be read as a script: open for reading, and not
// a folder (which opens, but has no lines to read).
bool standardInputReadable() {
  struct stat status {};
  return standardInputOpenForReading() && ::fstat(STDIN_FILENO, &status) == 0 && !S_ISDIR(status.st_mode);
}

// The script named ("-": standard input) as the input, read through `file`
// when it is a file; none when it cannot be read as a script: not there, not
// readable, a folder. A read that fails later ends the run there with
// `unreadable` (korvel::LineSource).
std::unique_ptr<korvel::InputSource> openScript(const std::string& name, std::ifstream& file,
                                                const std::wstring& unreadable) {
  if (name == "-") {
    if (!standardInputReadable()) return nullptr;
    return std::make_unique<korvel::LineSource>(std::cin, true, unreadable, stdin);
  }
  std::error_code ec;
  if (std::filesystem::is_directory(name, ec)) return nullptr;
  file.open(name, std::ios::binary);
  if (!file.is_open()) return nullptr;
  return std::make_unique<korvel::LineSource>(file, true, unreadable);
}

// The drawing to work on: the one named, read through the drawing database,
// or a new one.
std::unique_ptr<AcDbDatabase> openDrawing(const std::string& path, std::string& error) {
  if (path.empty()) return std::make_unique<AcDbDatabase>(true);
  auto db = std::make_unique<AcDbDatabase>(false);
  if (db->readDwgFile(korvelWideName(path).c_str()) != Acad::eOk) {
    error = "cannot read drawing " + shown(path) + ": " + korvelToUtf8(db->lastFileError());
    return nullptr;
  }
  return db;
}

// The file --save writes, as the drawing file format names it (a ".dwg"
// name written as ".dxf").
std::string fileSaved(const std::string& save) {
  const korvel::DrawingFileFormat& format = korvel::drawingFileFormat();
  return format.file ? format.file(korvelWideName(save).c_str(), false) : save;
}

// Whether the picture --svg names is named as a drawing file is (".dxf", or
// ".dwg", which names one, in any case): a picture there would replace a
// drawing, one already there or one a save of the run writes.
bool pictureNamedAsADrawing(const korvelcad::Options& o) {
  const std::string extension = std::filesystem::path(o.svg).extension().string();
  return korvelSameFileName(extension, ".dxf") || korvelSameFileName(extension, ".dwg");
}

// The drawing whose file the picture --svg names would replace, by any name
// that leads to it: `drawing` (`which` says which one it is: the drawing
// read, or the one current when the run ends), the one --save writes, or
// one a save of the run wrote (a script's SAVEAS, then NEW); empty when it
// replaces none. A picture over a drawing would lose it; --save is the way
// to write a drawing's file.
std::string drawingUnderPicture(const korvelcad::Options& o, const AcDbDatabase& drawing, const std::string& which) {
  if (o.svg.empty()) return {};
  if (drawing.isDiskFile(o.svg)) return which;
  if (!o.save.empty() && korvelLeadToOneFile(o.svg, fileSaved(o.save))) return "the drawing --save writes";
  if (korvel::drawingSavedTo(o.svg)) return "a drawing saved in this run";
  return {};
}

// A large drawing is a great many small objects, and most of the cost of
// making them is the page faults of a heap that grows 4 KB at a time. The C
// library backs the heap with huge pages where the system allows them when
// GLIBC_TUNABLES asks it to; it reads that only as a process starts, so
// korvelcad starts itself once more with it set (and goes on as it is when
// it cannot). Starting again costs a few hundredths of a second, which the
// huge pages win back only on a drawing of some megabytes (a 13 MB plan of
// 100,000 entities opens in two thirds of the processor time with them, a
// drawing of 2 MB in about the same): a smaller drawing, or none, is opened
// as the process started.
constexpr std::uintmax_t kHugePageHeapFrom = 4u << 20;

bool opensALargeDrawing(const std::string& drawing) {
  std::error_code ec;
  const std::uintmax_t size = drawing.empty() ? 0 : std::filesystem::file_size(drawing, ec);
  return !ec && size >= kHugePageHeapFrom;
}

void restartWithHugePageHeap(char** argv) {
  constexpr const char* kSetting = "glibc.malloc.hugetlb=1";
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb")) return;
  std::string value = tunables && *tunables ? std::string(tunables) + ":" + kSetting : kSetting;
  if (::setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0) return;
  ::execv("/proc/self/exe", argv);
}

}  // namespace

int main(int argc, char** argv) {
  korvelcad::ParsedOptions parsed = korvelcad::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.error.empty() && opensALargeDrawing(parsed.options.drawing)) restartWithHugePageHeap(argv);
  if (!parsed.error.empty()) {
    print(stderr, korvelcad::usage());
    return failWith(parsed.error, 2);
  }
  korvelcad::showCommandLineInTerminalCodeset();
  const korvelcad::Options& o = parsed.options;
  if (o.help) {
    print(stdout, korvelcad::help(KORVEL_INSTALL_IMAGE));
    return 0;
  }
  if (pictureNamedAsADrawing(o)) return failWith("--svg names a drawing file: " + shown(o.svg), 2);
  if (!o.registry.empty()) korvelSetRegistryPath(o.registry);
  if (const std::string refusal = korvelRegistryPathRefusal(); !refusal.empty()) return failWith(refusal, 2);
  // Dialog placements and dialog data are kept in the registry from one run to the next.
  static KorvelRegistryProfile profile;
  korvelSetProfileStore(&profile);

  // Without --script, standard input is the script unless it is a terminal;
  // one that is not open for reading (a batch under nohup) gives no script:
  // the run does what its options ask.
  std::ifstream scriptFile;
  std::istringstream noScript;
  std::unique_ptr<korvel::InputSource> source;
  if (!o.script && isatty(STDIN_FILENO)) {
    const std::filesystem::path registry(korvelRegistryPath());
    source = std::make_unique<korvelcad::TerminalInput>((registry.parent_path() / "korvelcad_history").string());
  } else if (!o.script && !standardInputOpenForReading()) {
    source = std::make_unique<korvel::LineSource>(noScript, true);
  } else {
    const std::string script = o.script.value_or("-");
    const std::string unreadable = "cannot read script " + shown(script);
    source = openScript(script, scriptFile, korvelFromUtf8(unreadable));
    if (!source) return failWith(unreadable, 1);
  }

  std::string error;
  std::unique_ptr<AcDbDatabase> db = openDrawing(o.drawing, error);
  if (!db) return failWith(error, 1);
  if (const std::string under = drawingUnderPicture(o, *db, "the drawing read"); !under.empty())
    return failWith("--svg names " + under + ": " + shown(o.svg), 2);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  AcApDocument* doc = acDocManager->newDocument();
  doc->setDatabase(db.get());
  if (!o.drawing.empty()) doc->setFileName(korvel::nameOfDrawingRead(korvelWideName(o.drawing)));
  // Modules may ask for input while they load (a start-up dialog), so the
  // input is connected first.
  korvel::CommandLine& line = korvel::CommandLine::instance();
  line.setSource(source.get());
  korvel::DialogConnection dialogs;
  korvelSetInstallFolder(korvelWideName(o.install.empty() ? KORVEL_INSTALL_IMAGE : o.install), !o.install.empty());
  korvel::loadCommandAliases();
  if (!o.noModules) korvelcad::loadModules();
  korvel::tellOfRecoveryFiles();
  line.runCommandLoop();

  // A run that failed saves nothing: the drawing on disk stays as it was;
  // a session ended from outside keeps its unsaved work beside it.
  // What is saved is the current drawing (a module may have opened another
  // one), with the view it shows.
  AcApDocument* current = acDocManager->curDocument();
  AcDbDatabase* drawing = current && current->database() ? current->database() : db.get();
  korvel::keepCurrentView(*drawing);
  // Looked at before --save names the drawing's file anew: the picture
  // keeps off the file of the drawing the run ended with (a script may have
  // opened the file --svg names).
  const std::string under = drawingUnderPicture(o, *drawing, "the drawing open when the run ends");
  int status = 0;
  if (const int signal = korvelcad::sessionEndingSignal()) {
    status = failWith(korvelcad::keepUnsavedWork(signal), 128 + signal);
  } else if (line.failed()) {
    status = failWith(korvelToUtf8(line.failure()), 1);
  } else if (!o.save.empty() && drawing->saveAs(korvelWideName(o.save).c_str(), false) != Acad::eOk) {
    status = failWith("cannot save " + shown(o.save) + ": " + korvelToUtf8(drawing->lastFileError()), 1);
  } else if (!under.empty()) {
    status = failWith("cannot write " + shown(o.svg) + ": it is the file of " + under, 1);
  } else if (!o.svg.empty()) {
    if (std::string why = gi::writeDrawingSvg(*drawing, o.svg); !why.empty()) status = failWith("cannot write " + shown(o.svg) + ": " + why, 1);
  }
  // The document closes before the modules unload: objects of their classes,
  // erased ones kept for undo included, are deleted by the modules' own code.
  acDocManager->closeDocument();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // The process ends here: its memory goes back whole, far sooner than the
  // drawing's objects would be freed one by one. The drawing stays reachable
  // from a static so that a leak checker does not take it for lost memory,
  // and stays as it is while the modules unload: nothing reads it again, so
  // its objects of the modules' classes need not become proxies first.
  static AcDbDatabase* const keptToTheEnd = db.release();
  korvelKeepAsItIs(keptToTheEnd);
  acrxDynamicLinker->unloadAll();
  return status;
}
