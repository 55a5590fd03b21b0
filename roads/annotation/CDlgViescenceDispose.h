#pragma once
// CDlgViescenceDispose: the dialog of DISPOSETREEONTHEWAY (template 220, "绿化沿路布置"): the tree list, which
// roads to plant (全部 or 选择, or expanded, the roads of one type and grade) and 布置.
#include "roads/annotation/CRoadGradeDialog.h"
#include "roads/annotation/CTreeListDialog.h"
#include "ui/button.h"

class CDlgViescenceDispose : public CTreeListDialog<CRoadGradeDialog> {
 public:
  enum : int { IDD = 220, IDC_PLACE = 293, IDC_ALL_ROADS = 295, IDC_PICK_ROADS = 296 };

  explicit CDlgViescenceDispose(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;

  int m_nRoadChoice = 2;  // 1 every road, 2 roads picked, 3 the roads of m_strGrade
  CString m_strGrade;
  CButton m_radioAll;
  CButton m_radioPick;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnExpanded(BOOL expanded) override;

 private:
  void OnAllRoads();
  void OnPickRoads();
  void OnPlace();
};
