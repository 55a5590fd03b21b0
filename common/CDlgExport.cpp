#include "common/CDlgExport.h"

#include "ui/ddx.h"

CDlgExport::CDlgExport(CWnd* pParent, const ExportChooserForm& form)
    : CDialog(form.templateId, pParent), form_(form) {}

void CDlgExport::AddTemplate(HINSTANCE module) { AddTemplate(module, kSharedExportChooser); }

void CDlgExport::AddTemplate(HINSTANCE module, const ExportChooserForm& form) {
  DialogTemplate t;
  t.id = form.templateId;
  t.style = WS_POPUP | DS_MODALFRAME;
  t.cx = 122;
  t.cy = 46;
  t.fontName = L"宋体";
  t.fontSize = 9;
  t.controls = {
      {IDOK, ControlKind::PushButton, L"确定", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 9, 28, 48, 13},
      {IDCANCEL, ControlKind::PushButton, L"取消", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 64, 28, 48, 13},
      {form.listId, ControlKind::ComboBox, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 10, 8,
       102, 72, {L"Microsoft Word(*.doc)", L"Mircrosft Excel(*.xls)", L"notepad(*.txt)"}},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgExport::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, form_.listId, m_cmbTarget);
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
  const int width = static_cast<int>(anchor.Width() * form_.widthFactor);
  const int height = static_cast<int>(anchor.Height() * form_.heightFactor);
  SetWindowPos(nullptr, anchor.left, anchor.top, width, height, SWP_NOZORDER | SWP_SHOWWINDOW);
  return TRUE;
}

void CDlgExport::OnOK() {
  m_nSelect = m_cmbTarget.GetCurSel();
  if (!m_bFirstAllowed && m_nSelect == 0) return;
  EndDialog(IDOK);
}
