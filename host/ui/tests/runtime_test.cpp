/*
 * Drives dialogs, a thread, menus, message boxes and choosers without a person at the screen, and
 * checks what they return and log. Where a test needs a user, it queues actions such as "@click
 * 1010" in a KorvelQueuedInput, and a KorvelInputScope puts that queue in force while the dialog
 * runs. The small dialog classes record what reaches their handlers, and the test compares the
 * record after DoModal returns. The fixture runs on the templates registered here and supplies the
 * output that the log checks read.
 */
#include <gtest/gtest.h>

#include "ui/acui_dialog.h"
#include "ui/dialog.h"
#include "ui/file_dialog.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "ui/output_sink.h"
#include "ui/resources.h"
#include "ui/tests/dialog_fixture.h"
#include "ui/win_thread.h"

namespace {

constexpr UINT kDialog = 9201;
constexpr int kGo = 1010;
constexpr int kGrid = 231;
constexpr UINT kProgress = 0x3F4;
constexpr UINT kFinished = 0x3F6;

// Positions are in dialog units, which come out here as 1.5 pixels each: the grid at (10,30) sized
// 100 by 50 becomes (15,45)-(165,120). IDOK is 1, so "@click 1" in the tests presses OK and ends
// the dialog.
void registerTemplate() {
  registerTestDialog(kDialog, L"安装", 200, 100, {
      {kGo, ControlKind::PushButton, L"开始", WS_CHILD | WS_VISIBLE, 10, 10, 40, 14},
      {kGrid, ControlKind::Grid, L"", WS_CHILD | WS_VISIBLE, 10, 30, 100, 50},
      {IDOK, ControlKind::PushButton, L"确定", WS_CHILD | WS_VISIBLE, 100, 80, 40, 14},
  });
  // 302 is greyed on purpose: the popup test needs one entry that can be chosen and one that
  // cannot.
  korvelAddMenuTemplate(uiTestsModule(), 244,
                        {{0, L"\u3000文件", MF_POPUP, {{301, L"导出", MF_STRING, {}}, {302, L"删除", MF_GRAYED, {}}}}});
}

using RuntimeTest = DialogFixture<registerTemplate>;

class TimerDialog : public CDialog {
 public:
  TimerDialog() : CDialog(kDialog) { MapCommand(kGo, &TimerDialog::OnGo); }
  std::vector<std::wstring> events;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetTimer(151, 3000);
    SetTimer(355, 5000);
    return TRUE;
  }
  void OnTimer(UINT_PTR id) override {
    events.push_back(L"timer " + std::to_wstring(id));
    // The first timer stops itself from inside its own handler, so it must show up only once in
    // the record, while 355 goes on.
    if (id == 151) KillTimer(151);
  }
  void OnGo() { events.push_back(L"go"); }
};

TEST_F(RuntimeTest, PendingTimersFireOnceBeforeEachAction) {
  KorvelQueuedInput input{L"@click 1010", L"@click 1010", L"@click 1"};
  KorvelInputScope scope(input);
  TimerDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Both timers fire before the first click, in the order they were set; 151 is then gone, so only
  // 355 fires before the second click and before OK. The 3000 and 5000 periods do not make one
  // fire more often than the other.
  std::vector<std::wstring> expected{L"timer 151", L"timer 355", L"go", L"timer 355", L"go", L"timer 355"};
  EXPECT_EQ(dlg.events, expected);
}

// A worker that reports progress by sent and posted messages, as the installer's does.
class WorkerDialog : public CDialog {
 public:
  WorkerDialog() : CDialog(kDialog) {
    MapCommand(kGo, &WorkerDialog::OnGo);
    MapMessage(kProgress, &WorkerDialog::OnProgress);
    MapMessage(kFinished, &WorkerDialog::OnFinished);
  }
  std::vector<std::wstring> events;
  std::thread::id handlerThread;

 private:
  // Runs on the worker thread and touches the dialog only through messages, so events needs no
  // lock. SendMessage returns once the handler has run, which fixes the order 1, 2, 3; the posted
  // message follows them. The raw pointer requires the dialog to outlive the worker.
  static UINT work(LPVOID self) {
    auto* dlg = static_cast<WorkerDialog*>(self);
    for (int i = 1; i <= 3; ++i) dlg->SendMessage(kProgress, static_cast<WPARAM>(i));
    dlg->PostMessage(kFinished);
    return 0;
  }
  void OnGo() { AfxBeginThread(&WorkerDialog::work, this); }
  LRESULT OnProgress(WPARAM step, LPARAM) {
    handlerThread = std::this_thread::get_id();
    events.push_back(L"progress " + std::to_wstring(step));
    return 0;
  }
  LRESULT OnFinished(WPARAM, LPARAM) {
    events.push_back(L"finished");
    return 0;
  }
};

TEST_F(RuntimeTest, WorkerMessagesAreDeliveredOnTheDialogThreadBeforeTheNextAction) {
  KorvelQueuedInput input{L"@click 1010", L"@click 1"};
  KorvelInputScope scope(input);
  WorkerDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // "finished" has to be here although it was only posted: the queue is emptied before "@click 1"
  // closes the dialog.
  std::vector<std::wstring> expected{L"progress 1", L"progress 2", L"progress 3", L"finished"};
  EXPECT_EQ(dlg.events, expected);
  EXPECT_EQ(dlg.handlerThread, std::this_thread::get_id());
}

TEST_F(RuntimeTest, ThreadMessageLoopEndsOnQuit) {
  struct Looping : CWinThread {
    BOOL InitInstance() override { return TRUE; }
    int Run() override {
      // Posted from within the thread before its loop starts, so the loop finds WM_QUIT waiting
      // and returns instead of blocking.
      PostThreadMessage(WM_QUIT, 0, 0);
      return CWinThread::Run();
    }
  } thread;
  // The thread object lives on the stack, so it must not delete itself when it ends; Join and
  // isRunning also need it afterwards.
  thread.m_bAutoDelete = FALSE;
  ASSERT_TRUE(thread.CreateThread());
  thread.Join();
  EXPECT_FALSE(thread.isRunning());
}

class MenuDialog : public CDialog {
 public:
  MenuDialog() : CDialog(kDialog) {
    MapCommand(kGo, &MenuDialog::OnGo);
    MapCommand(301, &MenuDialog::OnExport);
  }
  int exports = 0;
  // Starts as TRUE so that the FALSE expected at the end must come from a TrackPopupMenu call.
  BOOL lastChoice = TRUE;

 private:
  void OnGo() {
    CMenu menu;
    menu.LoadMenu(244);
    lastChoice = menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 10, 20, this);
  }
  void OnExport() { ++exports; }
};

TEST_F(RuntimeTest, PopupMenusAnswerFromTheInput) {
  // Each click on 1010 opens the popup from within OnGo, and the action after it is offered to the
  // menu first. 301 is chosen and runs OnExport once.
  KorvelQueuedInput input{L"@click 1010", L"@click 301", L"@click 1010", L"@click 302", L"@click 1"};
  KorvelInputScope scope(input);
  MenuDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.exports, 1);
  // 302 is greyed: the menu is dismissed and "@click 302" goes to the dialog, which has no such control.
  EXPECT_FALSE(dlg.lastChoice);
  ASSERT_EQ(input.rejected().size(), 1u);
  EXPECT_EQ(input.rejected()[0], L"@click 302: no control 302");
  EXPECT_NE(output.text().find(L"[menu] at 10,20: 301 导出 | 302 删除 (disabled)"), std::wstring::npos);
}

TEST_F(RuntimeTest, MessageBoxesTakeDefaultsAndAnswers) {
  struct Case {
    UINT type;
    const wchar_t* action;
    int expected;
  };
  // Without an answer the default button wins, as MB_DEFBUTTON2 turning Yes/No into IDNO shows.
  // Answers match a button whatever their case. One naming a button the box lacks ("yes" on
  // Abort/Retry/Ignore) and an action of another kind ("@set 1 x") both leave the default.
  const Case cases[] = {
      {MB_OK, nullptr, IDOK},
      {MB_YESNO, nullptr, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, nullptr, IDNO},
      {MB_YESNOCANCEL, L"@msgbox Cancel", IDCANCEL},
      {MB_RETRYCANCEL, L"@msgbox retry", IDRETRY},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, L"@msgbox yes", IDIGNORE},
      {MB_OKCANCEL, L"@set 1 x", IDOK},
  };
  for (const Case& c : cases) {
    // A new queue for each case keeps an action left unused by one box from answering the next.
    KorvelQueuedInput input;
    if (c.action) input.push(c.action);
    KorvelInputScope scope(input);
    EXPECT_EQ(AfxMessageBox(L"读取失败", c.type), c.expected) << (c.action ? c.action : L"none");
  }
  // AfxMessageBox takes its title from the application name, while the direct call with a null
  // caption is logged under 错误.
  korvelSetApplicationName(L"korvelcad");
  AfxMessageBox(L"保存成功!");
  EXPECT_EQ(output.lines().back(), L"[message box] korvelcad: 保存成功! [ok] -> ok (default)");
  ::MessageBox(nullptr, L"失败!", nullptr, MB_OK | MB_ICONERROR);
  EXPECT_EQ(output.lines().back(), L"[message box] 错误 (error): 失败! [ok] -> ok (default)");
}

TEST_F(RuntimeTest, ChoosersAnswerFromTheInputOrCancel) {
  KorvelQueuedInput input{L"@file D:\\图库\\tree", L"@folder /tmp/out", L"@set 5 x"};
  KorvelInputScope scope(input);
  CFileDialog open(TRUE, L"dwg", nullptr, OFN_FILEMUSTEXIST, L"Dwg (*.dwg)|*.dwg||");
  open.m_ofn.lpstrTitle = L"选择碎石路";
  ASSERT_EQ(open.DoModal(), IDOK);
  // The default extension dwg is added because the answer has none, but the log line checked below
  // keeps the answer as it was given.
  EXPECT_EQ(open.GetPathName(), L"D:\\图库\\tree.dwg");
  EXPECT_EQ(open.GetFileTitle(), L"tree");
  EXPECT_EQ(open.GetFolderPath(), L"D:\\图库");
  korvelAddString(uiTestsModule(), 101, L"选择保存路径...");
  CBrowseForFolder browse(nullptr, nullptr, 101u);
  ASSERT_TRUE(browse.SelectFolder());
  EXPECT_EQ(browse.GetSelectedFolder(), L"/tmp/out");
  // The next action, "@set 5 x", is no folder answer, so the chooser cancels and leaves it in the
  // queue.
  EXPECT_FALSE(browse.SelectFolder());
  EXPECT_FALSE(input.empty());  // the dialog's action stays
  auto lines = output.lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], L"[open file] 选择碎石路 -> D:\\图库\\tree");
  EXPECT_EQ(lines[1], L"[folder] 选择保存路径... -> /tmp/out");
  EXPECT_EQ(lines[2], L"[folder] 选择保存路径... -> cancelled");
}

class SchedulDialog : public CResizableDialog {
 public:
  SchedulDialog() : CResizableDialog(kDialog) {}
  CRect gridRect, okRect;

 protected:
  // The anchors must be set before MoveWindow, since the resize is what moves the controls. The
  // window grows by 100 by 50, and both rectangles are taken afterwards and turned from screen to
  // client coordinates.
  BOOL OnInitDialog() override {
    CResizableDialog::OnInitDialog();
    AddAnchor(kGrid, TOP_LEFT, BOTTOM_RIGHT);
    AddAnchor(IDOK, BOTTOM_RIGHT);
    EnableSaveRestore(L"TreeSchedule");
    CRect r;
    GetWindowRect(&r);
    MoveWindow(r.left, r.top, r.Width() + 100, r.Height() + 50);
    GetDlgItem(kGrid)->GetWindowRect(&gridRect);
    ScreenToClient(&gridRect);
    GetDlgItem(IDOK)->GetWindowRect(&okRect);
    ScreenToClient(&okRect);
    return TRUE;
  }
};

TEST_F(RuntimeTest, ResizableDialogMovesAnchoredControlsAndKeepsItsPlacement) {
  SchedulDialog dlg;
  dlg.DoModal();
  // The grid (15,45)-(165,120) grows with the dialog; OK (150,120)-(210,141) keeps its distance to the corner.
  EXPECT_EQ(dlg.gridRect, CRect(15, 45, 265, 170));
  EXPECT_EQ(dlg.okRect, CRect(250, 170, 310, 191));
  CString placement = korvelProfileStore().read(L"TreeSchedule", L"WindowPlacement");
  int l, t, r, b, show, flags;
  ASSERT_EQ(std::swscanf(placement, L"%d,%d,%d,%d,%d,%d", &l, &t, &r, &b, &show, &flags), 6);
  // The template's 200 by 100 units make 300 by 150 pixels, and the growth of 100 by 50 gives 400
  // by 200: the stored placement is the resized one.
  EXPECT_EQ(r - l, 400);
  EXPECT_EQ(b - t, 200);
}

}  // namespace

namespace {

// Two modules register template 229 with different captions, so the logged caption tells which one
// was found. A dialog given no module looks in the current resource handle; one given a module
// uses that instead.
TEST_F(RuntimeTest, SameTemplateIdInTwoModulesIsFoundByModule) {
  HINSTANCE trees = korvelModuleHandle(L"ui_tests_trees");
  HINSTANCE roads = korvelModuleHandle(L"ui_tests_roads");
  DialogTemplate t;
  t.id = 229;
  t.caption = L"树木一览表";
  korvelAddDialogTemplate(trees, t);
  t.caption = L"道路一览表";
  korvelAddDialogTemplate(roads, t);
  HINSTANCE before = AfxGetResourceHandle();
  AfxSetResourceHandle(trees);
  CAcUiDialog current(229);
  current.DoModal();
  CAcUiDialog named(229, nullptr, roads);
  named.DoModal();
  // The resource handle outlasts this test, so it is put back before the checks.
  AfxSetResourceHandle(before);
  auto lines = output.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), L"[dialog 229] 树木一览表"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), L"[dialog 229] 道路一览表"), lines.end());
}

}  // namespace
