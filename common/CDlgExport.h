#pragma once
// CDlgExport: the small captionless chooser that opens over a table dialog's
// export button and asks where the table goes: 0 Word, 1 Excel, 2 Notepad.
// Modules keep it as their own dialog resource: the shared form (template
// 103, list 200, 2.5 by 3.4 times the button) or a module's own.
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/dialog.h"

struct ExportChooserForm {
  UINT templateId;
  int listId;
  // The chooser's size in multiples of the button's.
  double widthFactor;
  double heightFactor;
};
inline constexpr ExportChooserForm kSharedExportChooser{103, 200, 2.5, 3.4};

class CDlgExport : public CDialog {
 public:
  explicit CDlgExport(CWnd* pParent = nullptr, const ExportChooserForm& form = kSharedExportChooser);
  // Registers the chooser's template under `module`.
  static void AddTemplate(HINSTANCE module);
  static void AddTemplate(HINSTANCE module, const ExportChooserForm& form);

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

 private:
  ExportChooserForm form_;
};
