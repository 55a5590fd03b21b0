#include "common/CDlgExport.h"

#include "ui/ddx.h"

const CDlgExport::Layout CDlgExport::kShared{103, 200, 2.5, 3.4};
const CDlgExport::Layout CDlgExport::kRoad{207, 203, 2.5, 3.4};
const CDlgExport::Layout CDlgExport::kPlot{103, 203, 2.5, 3.4};
const CDlgExport::Layout CDlgExport::kIndex{102, 203, 2.2, 2.9};

CDlgExport::CDlgExport(CWnd* pParent, const Layout& layout)
    : CDialog(layout.templateId, pParent), m_layout(layout) {}

void CDlgExport::AddTemplate(HINSTANCE module, const Layout& layout) {
  DialogTemplate t;
  t.id = layout.templateId;
  t.style = WS_POPUP | DS_MODALFRAME;
  t.cx = 122;
  t.cy = 46;
  t.fontName = L"宋体";
  t.fontSize = 9;
  t.controls = {
      {IDOK, ControlKind::PushButton, L"确定", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 9, 28, 48, 13},
      {IDCANCEL, ControlKind::PushButton, L"取消", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 64, 28, 48, 13},
      {layout.listId, ControlKind::ComboBox, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 10, 8,
       102, 72, {L"Microsoft Word(*.doc)", L"Mircrosft Excel(*.xls)", L"notepad(*.txt)"}},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgExport::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, m_layout.listId, m_cmbTarget);
}

BOOL CDlgExport::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* parent = GetParent()) {
    SetIcon(parent->GetIcon(TRUE), TRUE);
    SetIcon(parent->GetIcon(FALSE), FALSE);
  }
  m_nSelect = 0;
  if (m_cmbTarget.GetCount() > 0) m_cmbTarget.SetCurSel(0);
  const CRect anchor(m_rcAnchor);
  const int width = static_cast<int>(anchor.Width() * m_layout.widthFactor);
  const int height = static_cast<int>(anchor.Height() * m_layout.heightFactor);
  SetWindowPos(nullptr, anchor.left, anchor.top, width, height, SWP_NOZORDER | SWP_SHOWWINDOW);
  return TRUE;
}

void CDlgExport::OnOK() {
  m_nSelect = m_cmbTarget.GetCurSel();
  if (!m_bFirstAllowed && m_nSelect == 0) return;
  EndDialog(IDOK);
}
