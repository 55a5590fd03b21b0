#pragma once
// CDlgDisposeTree: dialog 250 "区域布置树". The tree list (a grid of the tree
// drawings with their crown diameters, filled from the block library's
// picker), the start point, the region, and three pages on a tab: the
// rectangular array, the circular array and the random layout. OK leaves the
// chosen layout in the members below for REGIONDISPOSETREE.
#include "common/CDWGStatic.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "planting/CDlgCircelDTree.h"
#include "planting/CDlgRandomDTree.h"
#include "planting/CDlgRectDTree.h"
#include "rx/array.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/common_controls.h"
#include "ui/edit.h"
#include "ui/grid_ctrl.h"

// Registers the dialog and its three pages.
void AddDisposeTreeTemplates(HINSTANCE module);

class CDlgDisposeTree : public CAcUiDialog {
 public:
  explicit CDlgDisposeTree(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* message) override;
  void OnOK() override;
  void OnAddTree();
  void OnDeleteTree();
  void OnClearTrees();
  void OnPickStartPoint();
  void OnPickRegion();

  AcGePoint3d m_startPoint;  // UCS
  AcDbObjectId m_region;
  CStringArray m_treeFiles;
  AcArray<double> m_crownDiameters;
  CStringArray m_treeNames;
  double m_arrayAngle = 0;  // radians after OK, as the two ring angles
  double m_startAngle = 0;
  double m_endAngle = 0;
  int m_layoutKind = 0;  // 0 rectangular, 1 circular, 2 random
  int m_treeCount = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnTabSelChanging(NMHDR* header, LRESULT* result);
  void OnTabSelChange(NMHDR* header, LRESULT* result);
  CWnd& Page(int tab);
  // Adds a grid row for a tree drawing with its diameter text.
  void AppendRow(const CString& path, const CString& diameter);
  CString DefaultDiameterText() const;
  // Reads the page of the selected tab into the settings and the members; false when OK must not close.
  bool ReadLayoutPage(bool hasStartPoint);

  bool m_millimetre = false;
  CGridCtrl m_grid;
  CDWGStatic m_preview;
  CTabCtrl m_tab;
  CEdit m_start;
  CDlgRectDTree m_rectPage;
  CDlgCircelDTree m_circlePage;
  CDlgRandomDTree m_randomPage;
};
