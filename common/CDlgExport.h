#pragma once
// CDlgExport: the small captionless chooser that opens over a table dialog's
// export button and asks where the table goes: 0 Word, 1 Excel, 2 Notepad.
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/dialog.h"

class CDlgExport : public CDialog {
 public:
  enum { IDD = 103, IDC_TARGET = 200 };

  explicit CDlgExport(CWnd* pParent = nullptr);
  // Registers the chooser's template 103 under `module`.
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // After OK: the chosen entry (0 Word, 1 Excel, 2 Notepad; -1 none).
  int m_nSelect = 0;
  // 0: OK with the first entry (Word) chosen is refused.
  BOOL m_bFirstAllowed = TRUE;
  // Screen rectangle of the control that opened the chooser.
  RECT m_rcAnchor{};

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  CButton m_btnOK;
  CComboBox m_cmbTarget;
};
