#include "indices/CArchTotalsDialog.h"

#include "common/dialog_frame.h"
#include "indices/IndexRecords.h"
#include "indices/area_totals.h"
#include "ui/ddx.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

enum : int {
  IDC_STATISTICS = 202,
  IDC_TOTAL = 210,
  IDC_RESIDENTIAL = 215,
  IDC_PUBLIC = 216,
  IDC_INDUSTRIAL = 217,
};

}  // namespace

CArchTotalsDialog::CArchTotalsDialog(UINT resource, AreaReader reader, CWnd* pParent)
    : CAcUiDialog(resource, pParent), m_reader(reader) {
  MapCommand(IDC_STATISTICS, &CArchTotalsDialog::OnStatistics);
  MapMessage(WM_LBUTTONDOWN, &CArchTotalsDialog::OnLButtonDownMessage);
}

DialogTemplate CArchTotalsDialog::Template(UINT resource, const wchar_t* caption, const wchar_t* const (&labels)[4]) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kBox = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = resource;
  t.caption = caption;
  t.cx = 200;
  t.cy = 110;
  const int fields[4] = {IDC_TOTAL, IDC_RESIDENTIAL, IDC_PUBLIC, IDC_INDUSTRIAL};
  for (int i = 0; i < 4; ++i) {
    const int y = 10 + 20 * i;
    t.controls.push_back({0xffff, ControlKind::Static, labels[i], kChild, 8, y + 2, 90, 8});
    t.controls.push_back({fields[i], ControlKind::Edit, L"", kBox, 100, y, 90, 12});
  }
  t.controls.push_back(
      {IDC_STATISTICS, ControlKind::PushButton, L"统计", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 75, 90, 50, 14});
  return t;
}

void CArchTotalsDialog::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TOTAL, m_editTotal);
  DDX_Control(pDX, IDC_RESIDENTIAL, m_editResidential);
  DDX_Control(pDX, IDC_PUBLIC, m_editPublic);
  DDX_Control(pDX, IDC_INDUSTRIAL, m_editIndustrial);
}

LRESULT CArchTotalsDialog::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CArchTotalsDialog::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  CenterWindow(GetParent());
  return TRUE;
}

void CArchTotalsDialog::OnStatistics() {
  AcDbObjectIdArray buildings;
  CollectArchs(buildings);
  ArchAreaTotals totals;
  for (const AcDbObjectId& building : buildings) {
    CString sort, area;
    ReadArchSort(building, sort);
    m_reader(building, area);
    AddArchArea(totals, sort, RecordNumber(area));
  }
  m_editTotal.SetValue(totals.total);
  m_editResidential.SetValue(totals.residential);
  m_editPublic.SetValue(totals.publicWorks);
  m_editIndustrial.SetValue(totals.industrial);
}
