/*
 * Feeds scripted input to the command line and checks what commands logged, what reactors heard
 * and what was printed. The Commands fixture registers small commands that write to ran() and
 * attaches a Recorder for the events; a test that loops sets its input with script() first, and
 * runCommandLoop() then consumes it. The DocumentManager tests do without that fixture and
 * exercise locks, resource handles and the opening, replacing and saving of drawings. They hand
 * data to application-context callbacks through a void pointer, and end by closing the current
 * document because acDocManager is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/cmdstack.h"
#include "ed/docman.h"
#include "ed/editor.h"
#include "ed/prompts.h"
#include "session.h"
#include "testing/temp_folder.h"
#include "ui/output_sink.h"
#include "ui/resources.h"

namespace {

// The log that the test commands append to. Commands are plain functions with no argument to carry
// a context, so the log is a static; it outlives a test, which is why SetUp clears it.
std::vector<std::wstring>& ran() {
  static std::vector<std::wstring> names;
  return names;
}

// Asks for one point and logs the outcome. Any status other than RTNORM counts as cancelled, be it
// Esc or a script that runs out at the prompt.
void drawThing() {
  ads_point p;
  int status = acedGetPoint(nullptr, L"\n指定点:", p);
  ran().push_back(status == RTNORM ? L"DRAWTHING ok" : L"DRAWTHING cancelled");
}

void otherThing() { ran().push_back(L"OTHER"); }

// Runs a host command with answers, as a module would (CMDECHO 0 around it).
void hatchLike() {
  ads_point p = {3, 4, 0};
  // The arguments are pairs of type and value closed by a 0. They answer ZOOM with its centre
  // option, the point 3,4 and the height 50, which the CMDECHO test reads back from VIEWCTR and
  // VIEWSIZE.
  int status = acedCommand(RTSTR, L"_ZOOM", RTSTR, L"C", RTPOINT, p, RTREAL, 50.0, 0);
  ran().push_back(status == RTNORM ? L"acedCommand ok" : L"acedCommand failed");
}

// Runs DRAWTHING with a pause for the user's point, then OTHER.
void pausedLike() {
  // The lone backslash is the pause: DRAWTHING takes its point from the session's input there, and
  // OTHER is reached only if that point was given.
  int status = acedCommand(RTSTR, L"DRAWTHING", RTSTR, L"\\", RTSTR, L"OTHER", 0);
  ran().push_back(status == RTCAN    ? L"acedCommand cancelled"
                  : status == RTNORM ? L"acedCommand ok"
                                     : L"acedCommand failed");
}

// Turns command events into strings of a verb and the name the host passed, so a test can compare
// the whole sequence, nesting included, in one check.
class Recorder : public AcEditorReactor {
 public:
  void commandWillStart(const ACHAR* name) override { events.push_back(std::wstring(L"start ") + name); }
  void commandEnded(const ACHAR* name) override { events.push_back(std::wstring(L"end ") + name); }
  void commandCancelled(const ACHAR* name) override { events.push_back(std::wstring(L"cancel ") + name); }
  void commandFailed(const ACHAR* name) override { events.push_back(std::wstring(L"fail ") + name); }
  void unknownCommand(const ACHAR* name, AcArray<void*>*) override { events.push_back(std::wstring(L"unknown ") + name); }
  std::vector<std::wstring> events;
};

class Commands : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    ran().clear();
    acedRegCmds->addCommand(L"TESTGROUP", L"DRAWTHING", L"DRAWTHING", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                            drawThing);
    // The local name differs from the global one, so a test can tell which of the two was looked
    // up. Reactors and removeCmd use the global name OTHER.
    acedRegCmds->addCommand(L"TESTGROUP", L"OTHER", L"ANDERS", ACRX_CMD_MODAL, otherThing);
    acedRegCmds->addCommand(L"TESTGROUP", L"HATCHLIKE", L"HATCHLIKE", 3, hatchLike);
    acedRegCmds->addCommand(L"TESTGROUP", L"PAUSEDLIKE", L"PAUSEDLIKE", 3, pausedLike);
    acedEditor->addReactor(&recorder);
  }
  void TearDown() override {
    // The recorder is a member of the fixture and dies with it, so it must leave the editor first.
    acedEditor->removeReactor(&recorder);
    // Without this the next SetUp would meet its own names as duplicates. The result is not
    // checked, because the registration test has already removed the group by then.
    acedRegCmds->removeGroup(L"TESTGROUP");
    Session::TearDown();
  }
  Recorder recorder;
};

TEST_F(Commands, RegistrationRejectsDuplicatesAndRemovesByGroup) {
  // The names differ from the registered ones only in case and still collide. The refused call
  // leaves the first function in place, as the lookup after it shows.
  EXPECT_EQ(acedRegCmds->addCommand(L"testgroup", L"drawthing", L"X", 3, otherThing), Acad::eDuplicateKey);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"drawthing")->function, &drawThing);
  EXPECT_EQ(acedRegCmds->removeCmd(L"TESTGROUP", L"OTHER"), Acad::eOk);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"OTHER"), nullptr);
  // A second removal finds nothing and says so; the same holds for the group once it is gone.
  EXPECT_EQ(acedRegCmds->removeCmd(L"TESTGROUP", L"OTHER"), Acad::eKeyNotFound);
  EXPECT_EQ(acedRegCmds->removeGroup(L"testGROUP"), Acad::eOk);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"DRAWTHING"), nullptr);
  EXPECT_EQ(acedRegCmds->removeGroup(L"TESTGROUP"), Acad::eKeyNotFound);
}

TEST_F(Commands, TypedNamesIgnoreCaseAndPrefixes) {
  // Two runs of DRAWTHING, in lower case and behind the prefix "_.", each followed by its point,
  // then OTHER twice: by its local name and by its global name behind an underscore.
  script(L"drawthing\n1,1\n_.DrawThing\n2,2\nanders\n_other\n");
  line().runCommandLoop();
  EXPECT_EQ(ran(), (std::vector<std::wstring>{L"DRAWTHING ok", L"DRAWTHING ok", L"OTHER", L"OTHER"}));
  EXPECT_FALSE(line().failed());
  EXPECT_NE(output.find(L"\n命令: drawthing\n指定点:1,1"), std::wstring::npos);
}

TEST_F(Commands, ReactorsHearStartEndAndCancel) {
  // The first run is cancelled by the script's *cancel* line, the second because the script ends
  // while the point is still being asked for. Neither counts as a failure of the command line.
  script(L"DRAWTHING\n*cancel*\nDRAWTHING\n");
  line().runCommandLoop();
  EXPECT_EQ(recorder.events, (std::vector<std::wstring>{L"start DRAWTHING", L"cancel DRAWTHING",
                                                         L"start DRAWTHING", L"cancel DRAWTHING"}));
  EXPECT_FALSE(line().failed());
}

TEST_F(Commands, UnknownCommandEndsAScript) {
  // The unknown name stops the script, so DRAWTHING and its point are never read: ran() stays
  // empty and the only event is the unknown command.
  script(L"NOSUCH\nDRAWTHING\n1,1\n");
  line().runCommandLoop();
  EXPECT_TRUE(line().failed());
  EXPECT_NE(line().failure().find(L"NOSUCH"), std::wstring::npos);
  EXPECT_NE(output.find(L"未知命令“NOSUCH”"), std::wstring::npos);
  EXPECT_EQ(recorder.events, std::vector<std::wstring>{L"unknown NOSUCH"});
  EXPECT_TRUE(ran().empty());
}

TEST_F(Commands, AcedCommandAnswersTheHostCommandSilentlyWithCmdechoOff) {
  korvel::setSysVarShort(L"CMDECHO", 0);
  script(L"HATCHLIKE\n");
  line().runCommandLoop();
  EXPECT_EQ(ran(), std::vector<std::wstring>{L"acedCommand ok"});
  AcGePoint3d c = korvel::sysVarPoint(L"VIEWCTR");
  EXPECT_DOUBLE_EQ(c.x, 3);
  EXPECT_DOUBLE_EQ(korvel::sysVarReal(L"VIEWSIZE"), 50);
  // The text is ZOOM's prompt for its centre. With CMDECHO at 0 it must not reach the output, yet
  // the reactors still hear ZOOM start and end inside HATCHLIKE.
  EXPECT_EQ(output.find(L"中心点"), std::wstring::npos);
  EXPECT_EQ(recorder.events, (std::vector<std::wstring>{L"start HATCHLIKE", L"start ZOOM", L"end ZOOM",
                                                         L"end HATCHLIKE"}));
}

// Esc at a pause cancels the command it answers and drops the values after it: nothing else runs.
TEST_F(Commands, EscAtAPauseDropsTheRestOfTheValues) {
  // The first run gets 1,1, so DRAWTHING, OTHER and acedCommand all succeed. The second gets Esc
  // at the pause, so OTHER is missing from the log and acedCommand returns RTCAN.
  script(L"PAUSEDLIKE\n1,1\nPAUSEDLIKE\n*cancel*\n");
  line().runCommandLoop();
  EXPECT_EQ(ran(), (std::vector<std::wstring>{L"DRAWTHING ok", L"OTHER", L"acedCommand ok", L"DRAWTHING cancelled",
                                               L"acedCommand cancelled"}));
  // A leftover value that was read as a command name it does not match would print this message.
  EXPECT_EQ(output.find(L"未知命令"), std::wstring::npos) << output;
  EXPECT_FALSE(line().failed());
}

TEST_F(Commands, AcedCommandWithUnknownNameFails) {
  // Unlike an unknown name in a script, this one is reported to the caller alone: the command line
  // itself does not go into its failed state.
  EXPECT_EQ(acedCommand(RTSTR, L"NOSUCHCMD", 0), RTERROR);
  EXPECT_FALSE(line().failed());
}

TEST_F(Commands, SendStringToExecuteRunsAfterTheCurrentInput) {
  script(L"");
  // Spaces act as Enter here, so the one string starts DRAWTHING and then answers its prompt with
  // 5,5. It is only queued by this call and runs in the loop below.
  acDocManager->sendStringToExecute(acDocManager->curDocument(), L"DRAWTHING 5,5 ");
  line().runCommandLoop();
  EXPECT_EQ(ran(), std::vector<std::wstring>{L"DRAWTHING ok"});
}

TEST_F(Commands, DragLinesReachInputPointMonitors) {
  struct Monitor : AcEdInputPointMonitor {
    Acad::ErrorStatus monitorInputPoint(bool&, ACHAR*&, AcGiViewportDraw*, AcApDocument*, bool, int,
                                        const AcGePoint3d&, const AcGePoint3d& raw, const AcGePoint3d&,
                                        const AcGePoint3d&, const AcGePoint3d&, int, const AcGePoint3d&,
                                        const ACHAR*) override {
      // Only the x of the raw point is kept, which is enough to tell the three positions of the
      // script apart.
      xs.push_back(raw.x);
      return Acad::eOk;
    }
    std::vector<double> xs;
  } monitor;
  AcEdInputPointManager* manager = acDocManager->curDocument()->inputPointManager();
  ASSERT_EQ(manager->addPointMonitor(&monitor), Acad::eOk);
  // A drag line moves the cursor without answering the prompt, so the monitor sees 1 and 2 while
  // DRAWTHING still waits, and 3 from the point that ends it.
  script(L"DRAWTHING\ndrag 1,0\ndrag 2,0\n3,0\n");
  line().runCommandLoop();
  EXPECT_EQ(monitor.xs, (std::vector<double>{1, 2, 3}));
  // The monitor lives on this test's stack, so the manager must drop it before the test returns.
  EXPECT_EQ(manager->removePointMonitor(&monitor), Acad::eOk);
}

TEST(DocumentManager, LocksAndResourceHandlesBalance) {
  AcApDocument* doc = acDocManager->newDocument();
  EXPECT_EQ(acDocManager->lockDocument(doc, AcAp::kWrite), Acad::eOk);
  EXPECT_EQ(doc->lockMode(), AcAp::kWrite);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
  // The single lock has been given back, so a further unlock has nothing to match and is refused.
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eNotApplicable);
  HINSTANCE before = AfxGetResourceHandle();
  HINSTANCE module = korvelModuleHandle(L"tarvoTest.arx");
  acDocManager->pushResourceHandle(module);
  EXPECT_EQ(acDocManager->resourceDepth(), 1);
  EXPECT_EQ(AfxGetResourceHandle(), module);
  // Popping returns the handle it takes off and makes the earlier one current again; on an empty
  // stack it returns null and changes nothing the test needs to restore.
  EXPECT_EQ(acDocManager->popResourceHandle(), module);
  EXPECT_EQ(AfxGetResourceHandle(), before);
  EXPECT_EQ(acDocManager->popResourceHandle(), nullptr);
  bool inContext = false;
  // The callback captures nothing, so its result travels through the void pointer. It has run by
  // the time the call returns, since inContext is read straight after.
  acDocManager->executeInApplicationContext([](void* p) { *static_cast<bool*>(p) = acDocManager->isApplicationContext(); },
                                            &inContext);
  EXPECT_TRUE(inContext);
  EXPECT_FALSE(acDocManager->isApplicationContext());
  acDocManager->closeDocument();
}

TEST(DocumentManager, OpensADrawingFromTheApplicationContextOnly) {
  const TempFolder folder("korvel-open");
  const std::filesystem::path file = folder.path() / "korvel-open-test.dxf";
  {
    AcDbDatabase drawing(true, true);
    ASSERT_EQ(drawing.saveAs(file.wstring().c_str(), false), Acad::eOk);
  }
  acDocManager->newDocument();
  // Outside the application context the open is refused, even though the file exists and is
  // readable further down.
  EXPECT_EQ(acDocManager->appContextOpenDocument(file.wstring().c_str()), Acad::eNotApplicable);
  // Carries the path into the callback and the status out of it.
  struct Call {
    std::wstring path;
    Acad::ErrorStatus status = Acad::eOk;
  } call{file.wstring()};
  acDocManager->executeInApplicationContext(
      [](void* p) {
        auto* c = static_cast<Call*>(p);
        c->status = acDocManager->appContextOpenDocument(c->path.c_str());
      },
      &call);
  EXPECT_EQ(call.status, Acad::eOk);
  ASSERT_NE(acDocManager->curDocument(), nullptr);
  EXPECT_EQ(std::wstring(acDocManager->curDocument()->fileName()), file.wstring());
  EXPECT_EQ(std::wstring(acDocManager->curDocument()->docTitle()), L"korvel-open-test.dxf");
  // The title is the last part of the file name, here what follows the final backslash, and it
  // changes along with the name.
  acDocManager->curDocument()->setFileName(L"D:\\图库\\平面树.dwg");
  EXPECT_EQ(std::wstring(acDocManager->curDocument()->docTitle()), L"平面树.dwg");
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), acDocManager->curDocument()->database());
  call.path = (file.parent_path() / "korvel-no-such-drawing.dxf").wstring();
  acDocManager->executeInApplicationContext(
      [](void* p) {
        auto* c = static_cast<Call*>(p);
        c->status = acDocManager->appContextOpenDocument(c->path.c_str());
      },
      &call);
  // The status still held eOk from the first open, so this passes only if the second open wrote an
  // error into it.
  EXPECT_NE(call.status, Acad::eOk);
  acDocManager->closeDocument();
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
}

// A line that tells when it is destroyed, as it is with its drawing.
class WatchedLine : public AcDbLine {
 public:
  explicit WatchedLine(bool& alive) : alive_(alive) { alive_ = true; }
  ~WatchedLine() override { alive_ = false; }

 private:
  bool& alive_;
};

// Puts a watched line into the working drawing, whose life it then tells.
void watchWorkingDrawing(bool& alive) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(acdbHostApplicationServices()->workingDatabase()->modelSpaceId(),
                                                AcDb::kForWrite);
  auto* line = new WatchedLine(alive);
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
  // Appending hands the line to the database but leaves it open, so it is closed here; the block
  // table record closes when its pointer goes out of scope.
  line->close();
}

// Opens a drawing from where opening is allowed and returns the status. Call can be a local
// because the callback finishes before executeInApplicationContext returns.
Acad::ErrorStatus openInApplicationContext(const std::wstring& path) {
  struct Call {
    std::wstring path;
    Acad::ErrorStatus status = Acad::eOk;
  } call{path};
  acDocManager->executeInApplicationContext(
      [](void* p) {
        auto* c = static_cast<Call*>(p);
        c->status = acDocManager->appContextOpenDocument(c->path.c_str());
      },
      &call);
  return call.status;
}

TEST(DocumentManager, KeepsTheDrawingsACommandReplacesUntilTheOutermostCommandEnds) {
  const TempFolder folder("korvel-reopen");
  const std::wstring file = std::filesystem::path(folder.file("reopen.dxf")).wstring();
  {
    AcDbDatabase drawing(true, true);
    ASSERT_EQ(drawing.saveAs(file.c_str(), false), Acad::eOk);
  }
  acDocManager->newDocument();
  ASSERT_EQ(openInApplicationContext(file), Acad::eOk);
  // These are static so that the command lambdas can use them without captures, and so that the
  // flags outlive the drawings whose lines write to them.
  static bool firstAlive = false, secondAlive = false;
  static std::vector<bool> seenAlive;
  watchWorkingDrawing(firstAlive);
  seenAlive.clear();
  static std::wstring path;
  path = file;
  // Replaces the first drawing, watches the second, then replaces that one too. Both are then out
  // of use while the command that replaced them still runs.
  korvel::CommandLine::instance().registerHostCommand(L"KORVELREOPEN", [] {
    ASSERT_EQ(openInApplicationContext(path), Acad::eOk);
    watchWorkingDrawing(secondAlive);
    ASSERT_EQ(openInApplicationContext(path), Acad::eOk);
    // The flags are copied while the commands are still running, because afterwards both are false
    // and would no longer show that the drawings had been kept.
    seenAlive = {firstAlive, secondAlive};
  });
  korvel::CommandLine::instance().registerHostCommand(L"KORVELOUTER",
                                                      [] { acedCommand(RTSTR, L"KORVELREOPEN", 0); });
  // KORVELREOPEN runs nested in KORVELOUTER. Once this outer call has returned, both replaced
  // drawings are gone and the third remains the working one.
  EXPECT_EQ(acedCommand(RTSTR, L"KORVELOUTER", 0), RTNORM);
  EXPECT_EQ(seenAlive, (std::vector<bool>{true, true}));
  EXPECT_FALSE(firstAlive);
  EXPECT_FALSE(secondAlive);
  EXPECT_NE(acdbHostApplicationServices()->workingDatabase(), nullptr);
  acDocManager->closeDocument();
}

// A drawing other than the one the session has open (a part or a style a
// command writes) is never saved over the open drawing's file, by whatever
// name leads to it: its own, one in another case, a link, another name of
// the file, a path through another folder. The refusal is said on a line
// naming the file; the open drawing itself saves, and other files are written.
TEST(DocumentManager, AnotherDrawingIsNeverSavedOverTheOpenDrawingsFile) {
  const TempFolder folder("korvel-session");
  const std::filesystem::path site = folder.path() / "site.dxf";
  AcDbDatabase drawing(true, true);
  ASSERT_EQ(drawing.saveAs(site.wstring().c_str(), false), Acad::eOk);
  // The database stays on this test's stack, so the document is closed at the end while the
  // database still exists.
  acDocManager->newDocument()->setDatabase(&drawing);
  std::filesystem::create_symlink("site.dxf", folder.path() / "link.dxf");
  // A hard link is the same file under a name of equal standing, so comparing paths alone would
  // not reveal it.
  std::filesystem::create_hard_link(site, folder.path() / "hard.dxf");
  std::filesystem::create_directories(folder.path() / "sub");
  const std::string before = readText(site.string());
  KorvelCapturedOutput shown;
  const KorvelOutputScope printed(shown);
  // SITE.dwg would be written as SITE.dxf, which differs from the open file only in case. The last
  // name leads back to the same file through sub, which is why that folder has to exist.
  for (const char* name : {"site.dxf", "SITE.dwg", "link.dxf", "hard.dxf", "sub/../site.dxf"}) {
    AcDbDatabase part(true, true);
    const std::filesystem::path file = folder.path() / name;
    EXPECT_EQ(part.saveAs(file.wstring().c_str(), true), Acad::eFileAccessErr) << name;
    EXPECT_EQ(readText(site.string()), before) << name;
    // The message names the file that would have been written, so the extension is .dxf even when
    // the caller asked for .dwg.
    const std::wstring written = std::filesystem::path(file).replace_extension(".dxf").wstring();
    const std::wstring line = L"无法写入图形文件 \"" + written + L"\": " + part.lastFileError();
    EXPECT_NE(shown.text().find(line), std::wstring::npos) << name << ": " << korvelToUtf8(shown.text());
  }
  // The refusal has to come before the old file is set aside as a backup, or the open drawing's
  // file would have been touched after all.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "site.bak"));
  AcDbDatabase other(true, true);
  EXPECT_EQ(other.saveAs((folder.path() / "other.dxf").wstring().c_str(), true), Acad::eOk);
  EXPECT_EQ(drawing.saveAs(site.wstring().c_str(), false), Acad::eOk);
  acDocManager->closeDocument();
}

}  // namespace
