/*
 * Asks for a place name and two columns of wind values, then draws a wind rose where the user
 * picks a point. MakeWindRose draws a preview at the origin, lets the user drag it, erases it and
 * draws the final rose from the same values. OnOK copies the input into members while the controls
 * still exist, and MakeWindRose reads only those members once the dialog has closed.
 */
#include "tools/frame/CDlgWindRose.h"

#include <cwchar>

#include "base/ArxGroup.h"
#include "base/ArxTransClass.h"
#include "common/dialog_frame.h"
#include "db/entname.h"
#include "ed/draggen.h"
#include "ed/frame.h"
#include "ed/selset.h"
#include "tools/frame/CDocData.h"
#include "tools/frame/ToolsResources.h"
#include "tools/frame/WindRose.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

constexpr const wchar_t* kDefaultPlace = L"北京";
constexpr int kDirections = 16;

}  // namespace

CDlgWindRose::CDlgWindRose(CWnd* pParent) : CResizableDialog(IDD, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgWindRose::OnLButtonDownMessage);
}

void CDlgWindRose::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"风玫瑰生成器";
  t.cx = 230;
  t.cy = 300;
  // The sizing border lets the user resize the dialog, which is what the anchors set in
  // OnInitDialog respond to.
  t.style |= WS_THICKFRAME;
  t.controls = {
      {0xffff, ControlKind::Static, L"地名:", kChild, 7, 9, 24, 10},
      {IDC_PLACE, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 34, 7, 189, 13},
      {IDC_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 7, 25, 190, 240},
      {0xffff, ControlKind::Static,
       L"输\n入\n16\n个\n方\n位\n相\n对\n风\n值,\n由\n正\n北\n开\n始\n逆\n时\n针\n旋\n转.", kChild | SS_CENTER, 203,
       25, 20, 240},
      {IDC_LINE, ControlKind::Static, L"", kChild | SS_ETCHEDHORZ, 0, 271, 230, 2},
      {IDOK, ControlKind::PushButton, L"生成", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 7, 279, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 173, 279, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgWindRose::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PLACE, m_place);
  DDX_Control(pDX, IDC_GRID, m_grid);
}

LRESULT CDlgWindRose::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgWindRose::OnInitDialog() {
  // The base call binds the grid and the edit box, so it has to come before InitGrid and the
  // default text.
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  InitGrid();
  m_place.SetWindowText(kDefaultPlace);
  // Two different corners make a control stretch, one corner makes it move: the grid grows both
  // ways, the place box only widens, and the buttons keep their size.
  AddAnchor(IDC_GRID, TOP_LEFT, BOTTOM_RIGHT);
  AddAnchor(IDCANCEL, BOTTOM_RIGHT);
  AddAnchor(IDOK, BOTTOM_LEFT);
  AddAnchor(IDC_LINE, BOTTOM_LEFT, BOTTOM_RIGHT);
  AddAnchor(IDC_PLACE, TOP_LEFT, TOP_RIGHT);
  CenterWindow();
  return TRUE;
}

void CDlgWindRose::InitGrid() {
  m_grid.DeleteAllItems();
  // Row 0 holds the headings and rows 1 to 16 the directions, 17 in all.
  m_grid.SetRowCount(kDirections + 1);
  m_grid.SetColumnCount(3);
  m_grid.SetFixedRowCount(1);
  m_grid.SetFixedColumnCount(1);
  m_grid.SetTextColor(RGB(0, 0, 255));
  m_grid.SetTextBkColor(RGB(255, 255, 255));
  m_grid.SetBkColor(RGB(0, 128, 128));
  m_grid.SetEditable(TRUE);
  const int widths[] = {30, 70, 70};
  for (int c = 0; c < 3; ++c) m_grid.SetColumnWidth(c, widths[c]);
  m_grid.SetRowHeight(0, 19);
  m_grid.SetItemText(0, 0, L"年度");
  m_grid.SetItemText(0, 1, L"全年");
  m_grid.SetItemText(0, 2, L"夏季");
  for (int r = 1; r <= kDirections; ++r) {
    m_grid.SetRowHeight(r, 18);
    m_grid.SetItemTextFmt(r, 0, L"%d", r);
    m_grid.SetCellEditType(r, 1, 1);
    m_grid.SetCellEditType(r, 2, 1);
  }
}

void CDlgWindRose::OnOK() {
  // Emptied first because append adds at the end; values kept from an earlier OK would otherwise
  // stay in front.
  m_annual.setLogicalLength(0);
  m_summer.setLogicalLength(0);
  m_place.GetWindowText(m_strPlaceName);
  // Starts below the heading row, so row 5 lands at index 4 in both arrays. A blank cell reads as
  // 0 and still takes its place, which keeps the directions aligned.
  for (int r = 1; r < m_grid.GetRowCount(); ++r) {
    m_annual.append(std::wcstod(m_grid.GetItemText(r, 1).GetString(), nullptr));
    m_summer.append(std::wcstod(m_grid.GetItemText(r, 2).GetString(), nullptr));
  }
  CResizableDialog::OnOK();
}

void MakeWindRose() {
  CDlgWindRose dialog(acedGetAcadFrame());
  {
    ToolsResourceScope resources;
    if (dialog.DoModal() != IDOK) return;
  }
  AcDbObjectIdArray preview;
  // Drawn at the world origin, the same point that serves as the drag's base below.
  DrawWindRose(AcGePoint3d::kOrigin, dialog.m_strPlaceName, dialog.m_annual, dialog.m_summer, preview);
  ads_name set;
  // With two null arguments this creates an empty selection set, to which the loop adds the
  // preview's entities.
  acedSSAdd(nullptr, nullptr, set);
  for (int i = 0; i < preview.length(); ++i) {
    ads_name name;
    if (acdbGetAdsName(name, preview[i]) == Acad::eOk) acedSSAdd(name, set, set);
  }
  // The drag works in user coordinates, so the base is converted. With the user origin at world
  // (100,0,0) and parallel axes, it becomes (-100,0,0).
  ToolsData().m_dragBasePoint = ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d::kOrigin);
  ads_point picked;
  const int status = acedDragGen(set, L"\n指定插入点:", 0, ToolsDragTranslate, picked);
  acedSSFree(set);
  // Comes before the status test, so the preview goes away after a cancelled drag too. Freeing the
  // selection set does not erase its entities.
  ArxGroup::Arx_EraseWithEmptiedGroups(preview);
  // A cancelled drag places no rose.
  if (status != RTNORM) return;
  AcDbObjectIdArray rose;
  // The picked point is in user coordinates and is converted back to world: in the same example, a
  // pick at (0,0,0) places the rose at (100,0,0).
  DrawWindRose(ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2])),
               dialog.m_strPlaceName, dialog.m_annual, dialog.m_summer, rose);
}
