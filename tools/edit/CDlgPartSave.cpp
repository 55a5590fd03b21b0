/*
 * Asks for a target path in a small dialog, then for two corners, and writes what the rectangle
 * holds to a drawing file of its own. The path goes from the edit box through CheckPartSavePath
 * into m_strPath, and ParkSave copies it out before the dialog is destroyed. SavePartInRectangle
 * then draws a boundary, cuts along it and exports the pieces. The cutting works on the open
 * drawing itself, so it runs inside an undo group that is taken back once the file has been
 * written or the attempt has failed.
 */
#include "tools/edit/CDlgPartSave.h"

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "base/ArxPartSave.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "common/command_echo.h"
#include "common/dialog_frame.h"
#include "db/database.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "tools/edit/part_save_path.h"
#include "tools/frame/ToolsResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

CDlgPartSave::CDlgPartSave(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  SetTemplateModule(ToolsResources());
  MapCommand(IDC_BROWSE, &CDlgPartSave::OnBrowse);
  MapCommand(IDC_RANGE, &CDlgPartSave::OnSelectRange);
  MapMessage(WM_LBUTTONDOWN, &CDlgPartSave::OnLButtonDownMessage);
}

void CDlgPartSave::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"部分保存";
  t.cx = 276;
  t.cy = 41;
  // The template has no OK button: IDC_RANGE plays that part, since OnSelectRange ends the dialog
  // with IDOK once the path passes.
  t.controls = {
      {0xffff, ControlKind::Static, L"文件名:", kChild, 7, 10, 31, 10},
      {IDC_FILE, ControlKind::Edit, L"", kButton | WS_BORDER | ES_AUTOHSCROLL, 42, 8, 202, 13},
      {IDC_BROWSE, ControlKind::PushButton, L"...", kButton, 247, 7, 20, 13},
      {IDC_RANGE, ControlKind::PushButton, L"选择范围", kButton, 117, 26, 56, 13},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgPartSave::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FILE, m_editFile);
  DDX_Control(pDX, IDC_RANGE, m_btnRange);
  DDX_Control(pDX, IDC_BROWSE, m_btnBrowse);
}

BOOL CDlgPartSave::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  return TRUE;
}

void CDlgPartSave::OnBrowse() {
  CString typed;
  m_editFile.GetWindowText(typed);
  CBrowseForFolder picker(GetSafeHwnd(), nullptr, IDS_FOLDER_TITLE);
  picker.SetFlags(5);
  std::vector<char> here(4096);
  // The picker starts in the current directory; when getcwd fails, for instance on a path too long
  // for the buffer, no start folder is set.
  if (getcwd(here.data(), here.size())) picker.SetInitialSelection(CString(here.data()));
  if (!picker.SelectFolder()) return;
  m_editFile.SetWindowText(PartSaveBrowsePath(typed, picker.GetSelectedFolder()));
}

void CDlgPartSave::OnSelectRange() {
  CString typed;
  m_editFile.GetWindowText(typed);
  // The check also fills m_strPath. Only the accepted case ends the dialog; the two refusals put
  // the focus back in the edit box for another try.
  switch (CheckPartSavePath(typed, m_strPath)) {
    case PartSavePathCheck::kEmpty:
      MessageBox(L"请选择路径并命名!", L"部分保存", MB_OK);
      m_editFile.SetFocus();
      return;
    case PartSavePathCheck::kNoFolder:
      m_editFile.SetFocus();
      m_editFile.SetSel(0, -1);
      return;
    case PartSavePathCheck::kAccepted:
      EndDialog(IDOK);
      return;
  }
}

LRESULT CDlgPartSave::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

namespace {

// Takes back whatever the cut made in the drawing (its boundary, the copies and pieces, the references it took
// apart) however the part save ends: the cut is one undo group, undone. The drawing is left as it was even where a
// copy lies on a locked layer, which no erase may touch.
class CutTakenBack {
 public:
  CutTakenBack() { undo(L"BE"); }
  // The group has to be ended before the single undo step, so that "1" counts everything since BE
  // as one step and takes it back together.
  ~CutTakenBack() {
    undo(L"E");
    undo(L"1");
  }
  // A copy would run the closing undo commands a second time and take back a step that is not part
  // of the cut.
  CutTakenBack(const CutTakenBack&) = delete;
  CutTakenBack& operator=(const CutTakenBack&) = delete;

 private:
  static void undo(const wchar_t* option) {
    CmdEchoOff quiet;
    RunUndo(option);
  }
};

bool writeDrawing(const CString& path, const AcArray<AcDbObjectId>& ids, const AcGePoint3d& base) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbDatabase* raw = nullptr;
  if (!db || db->wblock(raw, ids, base) != Acad::eOk || !raw) return false;
  // wblock hands over a new database that the caller owns; the unique_ptr frees it whether or not
  // saveAs succeeds.
  std::unique_ptr<AcDbDatabase> out(raw);
  return out->saveAs(path, true, AcDb::kDHL_1024) == Acad::eOk;
}

}  // namespace

void SavePartInRectangle(const CString& path) {
  ads_point first, second;
  if (acedGetPoint(nullptr, L"\n指定左下角:", first) != RTNORM) return;
  if (acedGetCorner(first, L"\n指定右上角:", second) != RTNORM) return;
  // The corners may be picked in any order: (8, 2) and (3, 6) give x from 3 to 8 and y from 2 to
  // 6.
  const double x1 = std::min(first[0], second[0]), x2 = std::max(first[0], second[0]);
  const double y1 = std::min(first[1], second[1]), y2 = std::max(first[1], second[1]);
  AcArray<AcGePoint3d> corners;
  // The first corner is listed again as the fifth point, so the outline comes back to its start.
  // The picks are in the UCS, hence the conversion of each corner.
  for (const auto& [x, y] : {std::pair{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}})
    corners.append(ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(x, y, 0)));
  AcArray<double> bulges;
  for (int i = 0; i < corners.length(); ++i) bulges.append(0.0);
  // Constructed after the prompts, so that a cancelled pick undoes nothing, and before the
  // boundary is drawn, so that the boundary belongs to the group. Each return below runs the
  // destructor.
  const CutTakenBack takenBack;
  const AcDbObjectId boundary = ArxPolyline::Arx_CreatePolyine(corners, bulges);
  AcArray<AcDbObjectId> pieces;
  const bool cut = ArxPartSave::Arx_InterceptPark(boundary, pieces);
  // A cut that stopped at a block reference it could not take apart has said so: no part is written.
  if (!cut) return;
  if (pieces.isEmpty()) {
    acutPrintf(L"\n没有截取出实体!");
    return;
  }
  // corners[0], the lower left corner, is the base point for wblock and so becomes the origin of
  // the written drawing.
  acutPrintf(writeDrawing(path, pieces, corners[0]) ? L"\n截取实体、部分保存成功!" : L"\n命令失败!");
}

void ParkSave() {
  CString path;
  {
    // The block ends the dialog and the resource scope before the command line asks for points;
    // the path is copied because m_strPath goes with the dialog.
    ToolsResourceScope resources;
    CDlgPartSave dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
    path = dialog.m_strPath;
  }
  SavePartInRectangle(path);
}
