#pragma once
// CDlgRoadHintFill: the dialog of ROADHINTFILL (template 225, "道路示意填充"): linetype, colour and linetype
// scale of the bands; 全部 and 选择 end the dialog and fill, 填充 fills one grade's roads and leaves the dialog
// open for the next grade. A scale that is not above zero is refused.
#include "common/CNumEdit.h"
#include "roads/annotation/CRoadGradeDialog.h"

class CDlgRoadHintFill : public CRoadGradeDialog {
 public:
  enum : int { IDD = 225, IDC_SCALE = 249, IDC_FILL_GRADE = 265, IDC_COLOUR = 304, IDC_LINETYPE = 306 };

  explicit CDlgRoadHintFill(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;

  CComboBox m_comboLinetype;
  CAcUiTrueColorComboBox m_comboColour;
  CNumEdit m_editScale;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnFillAll();
  void OnPickRoads();
  void OnFillGrade();
  // Linetype, colour and scale into the settings record; false, with a message, for a scale not above zero.
  bool StoreBandSettings();
};

// ROADHINTFILL: the dialog, in the module's resource scope.
void RoadHintFill();
