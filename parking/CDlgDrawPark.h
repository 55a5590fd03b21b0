#pragma once
// CDlgDrawPark: dialog 218 "绘制停车场", the vehicle class, parking style, stall dimensions, main aisle,
// row direction and stall fill of a parking lot. "绘制" draws a new boundary, "选择" picks one; the dialog
// opens contracted, "停车位样式>>" shows the stall fill, and a click on the preview opens the thumbnails.
#include "common/CDWGStatic.h"
#include "common/CDatabaseOper.h"
#include "common/CExpandingDialog.h"
#include "common/CNumEdit.h"
#include "ui/acui_color_combo.h"
#include "ui/combo_box.h"

class CDlgDrawPark : public CExpandingDialog {
 public:
  enum {
    IDD = 218,
    IDC_STYLE = 251,
    IDC_SPACING = 255,
    IDC_BAND_WIDTH = 256,
    IDC_AISLE_WIDTH = 257,
    IDC_DEPART_AISLE_WIDTH = 258,
    IDC_VEHICLE_CLASS = 259,
    IDC_COLOUR = 272,
    IDC_SELECT = 323,
    IDC_MAIN_AISLE_WIDTH = 324,
    IDC_PARALLEL = 325,
    IDC_PERPENDICULAR = 326,
    IDC_FILL_PATTERN = 333,
    IDC_FILL_COLOUR = 334,
    IDC_FILL_DEFAULT = 335,
    IDC_PREVIEW = 337,
    IDC_FILL_NAME = 338,
    IDC_TOGGLE = 339,
    IDC_FRAME = 341,
    IDC_FILL_CAR = 342,
    IDC_FILL_LABEL = 343,
  };

  explicit CDlgDrawPark(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelect();
  void OnSelChangeVehicleClass();
  void OnSelChangeStyle();
  void OnParallel();
  void OnPerpendicular();
  void OnFillDefault();
  void OnFillColour();
  void OnFillPattern();
  void OnFillCar();
  void OnSelChangeFillName();

  // 0 nothing to do, 1 draw a new boundary, 2 pick an existing polyline.
  int m_nMode = 0;
  int m_nBaseline = 1;
  double m_dMainAisleWidth = 4.5;
  int m_nUnitFlag = 0;
  CDatabaseOper m_db;
  CString m_strFolder;
  CStringArray m_carNames, m_carDwgFiles, m_carSldFiles;
  CStringArray m_patternNames;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void FillStyleList(CString vehicleClass);
  void ApplyStallTable(CString vehicleClass, CString style);
  void LoadPatternList();
  void LoadCarList();
  void ShowPreview(int index);
  void PickFromThumbnails();
  void ShowFillMode(int mode);
  void SetFillRadio(int id);
  void Store(int mode);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CComboBox m_cmbVehicleClass, m_cmbStyle, m_cmbFillName;
  CAcUiColorComboBox m_cmbColour;
  CNumEdit m_editSpacing, m_editBandWidth, m_editAisleWidth, m_editDepartAisleWidth, m_editMainAisleWidth;
  CDWGStatic m_preview;
};

// The body of DRAWPARK.
void DrawPark();
