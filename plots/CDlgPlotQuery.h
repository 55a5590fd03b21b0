#pragma once
// CDlgPlotQuery: shows the record of the plot under a picked point, writes the edited values back ("修改"),
// changes its class through the class picker and checks its area against its outline. The dialog stays open for
// the next pick until "取消".
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"

class CDlgPlotQuery : public CAcUiDialog {
 public:
  enum {
    IDD = 206,
    IDC_NUMBER = 205,
    IDC_AREA = 207,
    IDC_ROAD_OPENING = 215,
    IDC_CLASS = 216,
    IDC_PICK = 218,
    IDC_LAND_KIND = 220,
    IDC_LAND_STATUS = 221,
    IDC_AREA_CHECK = 226,
    IDC_SAVE = 230,
  };

  explicit CDlgPlotQuery(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;

  // The plot picked last; null until one is picked.
  AcDbObjectId m_plotId;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDestroy() override;

 private:
  void OnPickPlot();
  void OnClassButton();
  void OnSave();
  void OnAreaCheck();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CButton m_btnAreaCheck;
  CButton m_btnCancel;
  CButton m_btnSave;
  CButton m_btnPick;
  CButton m_btnClass;
  CComboBox m_cmbLandKind;
  CComboBox m_cmbLandStatus;
  // 205, then 207 to 214.
  CNumEdit m_editNumber;
  CNumEdit m_numEdits[8];
  CEdit m_editRoadOpening;
};

// The body of QUERYPLOTATTR: the query dialog in the module's dialog frame.
void QueryPlotAttr();
