/*
 * Steps through the references of one named block, zooming to them and highlighting them in turn.
 * OnInitDialog or OnSelectRange fills the name list, then OnTreeNameChanged gathers the chosen
 * block's reference ids into m_treeIds and sets m_current, which OnNextTree uses and advances. The
 * two handlers that prompt in the drawing hide the dialog between BeginEditorCommand and
 * CompleteEditorCommand, so an early return added between those calls would leave the pair
 * unbalanced.
 */
#include "planting/CDlgFindTree.h"

#include "base/ArkFind.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxView.h"
#include "base/CArxBlock.h"
#include "common/dialog_frame.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/display.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "planting/resource.h"
#include "ui/ddx.h"

bool IsTreeBlockName(const CString& name) {
  return name.Find(L".DWG") < 0 && name.Find(L"$") < 0 && name.Find(L"*") < 0;
}

namespace {

// The redraw modes of acedRedraw: highlight and its end.
constexpr int kHighlight = 3;
constexpr int kUnhighlight = 4;

}  // namespace

CDlgFindTree::CDlgFindTree(CWnd* pParent) : CAcUiDialog(IDD_FINDTREE, pParent) {
  MapControl(CBN_SELCHANGE, IDC_FINDTREE_NAME, &CDlgFindTree::OnTreeNameChanged);
  MapCommand(IDC_FINDTREE_NEXT, &CDlgFindTree::OnNextTree);
  MapCommand(IDC_FINDTREE_RANGE, &CDlgFindTree::OnSelectRange);
  MapMessage(WM_LBUTTONDOWN, &CDlgFindTree::OnLButtonDownMessage);
}

void CDlgFindTree::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_FINDTREE;
  t.caption = L"查找树木";
  t.cx = 180;
  t.cy = 62;
  t.controls = {
      {0xffff, ControlKind::Static, L"树木名称:", kChild, 7, 9, 36, 8},
      {IDC_FINDTREE_NAME, ControlKind::ComboBox, L"",
       kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL, 45, 7, 105, 80},
      {IDC_FINDTREE_RANGE, ControlKind::PushButton, L"", kChild | WS_TABSTOP | BS_OWNERDRAW, 155, 6, 18, 14},
      {IDC_FINDTREE_COUNTER, ControlKind::Static, L"一共棵当前第棵", kChild, 7, 29, 110, 8},
      {IDC_FINDTREE_NEXT, ControlKind::PushButton, L"下一棵", kChild | WS_TABSTOP, 123, 26, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgFindTree::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FINDTREE_NAME, m_names);
  DDX_Control(pDX, IDC_FINDTREE_COUNTER, m_counter);
}

LRESULT CDlgFindTree::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgFindTree::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  CStringArray blocks;
  CArxBlock::Arx_GetCBlockNameArr(blocks);
  for (INT_PTR i = 0; i < blocks.GetSize(); ++i)
    if (IsTreeBlockName(blocks[i])) m_names.AddString(blocks[i]);
  if (m_names.GetCount() == 0) {
    // Closing is posted rather than done here, so WM_CLOSE is handled after initialisation has
    // returned.
    PostMessage(WM_CLOSE);
    acutPrintf(L"\n没有树。");
    return TRUE;
  }
  // The combo box sorts its names, so entry 0 is the first in sort order. SetCurSel sends no
  // CBN_SELCHANGE, so the handler is called by hand to load the references.
  m_names.SetCurSel(0);
  OnTreeNameChanged();
  CenterWindow();
  return TRUE;
}

void CDlgFindTree::ShowCounter(int shown) {
  CString text;
  text.Format(L"一共%d棵当前第%d棵", m_treeIds.length(), shown);
  m_counter.SetWindowText(text);
}

void CDlgFindTree::OnTreeNameChanged() {
  m_treeIds.removeAll();
  CString name;
  if (m_names.GetCurSel() >= 0) m_names.GetLBText(m_names.GetCurSel(), name);
  AcDbObjectId block;
  if (CArxBlock::Arx_getBlockFromName(name, block)) {
    AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    if (record) record->getBlockReferenceIds(m_treeIds, true, false);
  }
  if (m_treeIds.isEmpty()) {
    m_counter.SetWindowText(L"没有该树木");
    m_current = -1;
    return;
  }
  m_current = 0;
  ShowCounter(1);
}

void CDlgFindTree::OnNextTree() {
  if (m_current < 0) return;
  // The index is advanced after a tree has been shown, so it may equal the length here. With three
  // references the clicks show 1, 2, 3, and then index 3 wraps to 0 and shows 1 again.
  if (m_current >= m_treeIds.length()) m_current = 0;
  ShowCounter(m_current + 1);
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  const AcDbObjectId tree = m_treeIds[m_current];
  ArxView::Arx_DispEntToView(tree, kHighlight, 3);
  int osmode = 0;
  // Object snap is switched off while the prompt waits. The old OSMODE is put back only if it
  // could be read, as otherwise there is no known value to restore.
  const bool savedOsmode = ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode) != 0;
  ArxSystemVar::Arx_setSysVar(L"OSMODE", 0);
  ads_point any;
  // The prompt serves as a pause: its result and point are ignored, so a cancel continues the same
  // way.
  acedGetPoint(nullptr, L"\n按任意键继续...", any);
  if (savedOsmode) ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
  ads_name name;
  if (acdbGetAdsName(name, tree) == Acad::eOk) acedRedraw(name, kUnhighlight);
  if (CWnd* commandLine = acedGetAcadDockCmdLine()) commandLine->SetFocus();
  CompleteEditorCommand();
  ShowWindow(SW_SHOW);
  ++m_current;
}

void CDlgFindTree::OnSelectRange() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择范围:", selected);
  CStringArray found;
  acedSetStatusBarProgressMeter(L"正在过滤...", 0, selected.length());
  for (int i = 0; i < selected.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    CString name;
    if (!CArxBlock::Arx_getBlockName(selected[i], name)) continue;
    // The array doubles as the duplicate check, so ten references of one block give one name.
    if (IsTreeBlockName(name) && ArkFind::Arx_FindstrInstrArr(name, found) < 0) found.Add(name);
  }
  acedRestoreStatusBar();
  // A selection without tree names keeps the present list and position. Otherwise the names are
  // replaced, but the counter still covers the references in the whole drawing, since
  // OnTreeNameChanged does not look at the selection.
  if (found.GetSize() > 0) {
    m_current = -1;
    m_treeIds.removeAll();
    m_names.ResetContent();
    for (INT_PTR i = 0; i < found.GetSize(); ++i) m_names.AddString(found[i]);
    m_names.SetCurSel(0);
    OnTreeNameChanged();
  }
  CompleteEditorCommand();
  ShowWindow(SW_SHOW);
}
