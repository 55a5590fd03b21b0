#pragma once
// CDlgExport: the small captionless chooser that opens over a table dialog's
// export button and asks where the table goes: 0 Word, 1 Excel, 2 Notepad.
// Each module numbers its own copy of the chooser's template; one class
// serves them all with the module's ids.
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/dialog.h"

class CDlgExport : public CDialog {
 public:
  // A module's copy of the chooser: its template and list ids, and how many
  // times the anchor's width and height the chooser opens.
  struct Layout {
    UINT templateId;
    int listId;
    double widthFactor;
    double heightFactor;
  };
  // The planting schedules' chooser.
  static const Layout kShared;
  // The road module's, the plot module's and the index module's copies.
  static const Layout kRoad;
  static const Layout kPlot;
  static const Layout kIndex;

  explicit CDlgExport(CWnd* pParent = nullptr, const Layout& layout = kShared);
  // Registers the layout's template under `module`.
  static void AddTemplate(HINSTANCE module, const Layout& layout = kShared);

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

  Layout m_layout;
  CButton m_btnOK;
  CComboBox m_cmbTarget;
};
