#pragma once
// CDlgRoadFill: the dialog of ROADCOLORFILL (template 210, "道路色块填充"). Contracted it shows the carriageway
// and sidewalk colours with 全部 (every road) and 选择 (roads picked in the drawing); expanded, 填充 fills the
// roads of one type and grade. Each fill button ends the dialog and then fills; the close box fills nothing.
#include "roads/annotation/CRoadGradeDialog.h"

class CDlgRoadFill : public CRoadGradeDialog {
 public:
  enum : int { IDD = 210, IDC_CARRIAGEWAY_COLOUR = 260, IDC_SIDEWALK_COLOUR = 261, IDC_FILL_GRADE = 265 };

  explicit CDlgRoadFill(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;

  CAcUiTrueColorComboBox m_comboCarriageway;
  CAcUiTrueColorComboBox m_comboSidewalk;
  CString m_strGrade;  // the grade 填充 filled

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnFillGrade();
  void OnFillAll();
  void OnPickRoads();
  void StoreColours();
};

// ROADCOLORFILL: the dialog, in the module's resource scope.
void RoadColorFill();
