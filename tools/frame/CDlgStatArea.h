#pragma once
// CDlgStatArea: dialog 229 "面积统计" of CALHATCHAREA. Closed curves or hatches are collected into its list by
// an ordinary selection, by layer or by colour; it keeps the running totals of their areas and perimeters (in
// square metres and metres in a millimetre drawing), shows the selected row's values, zooms to a row's entity,
// removes rows and clears the list. Its label buttons write area labels into the drawing (CDlgStatAreaLabels.cpp).
#include "common/LeaderLabel.h"
#include "db/color.h"
#include "db/dbarrays.h"
#include "ge/point3d.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/list_box.h"

class CDlgStatArea : public CAcUiDialog {
 public:
  enum : UINT { IDD = 229 };
  enum : int {
    IDC_LOCATE = 201,
    IDC_ROWS = 202,
    IDC_CLEAR = 237,
    IDC_REMOVE = 240,
    IDC_TOTAL_AREA = 589,
    IDC_CLOSED = 590,
    IDC_HATCHES = 591,
    IDC_SELECT = 592,
    IDC_TOTAL_LENGTH = 593,
    IDC_AREA_CHECK = 596,
    IDC_AREA_TEXT = 597,
    IDC_LENGTH_CHECK = 598,
    IDC_LENGTH_TEXT = 599,
    IDC_TEXT_CHECK = 600,
    IDC_FREE_TEXT = 601,
    IDC_LABEL = 602,
    IDC_LAYER_CHECK = 603,
    IDC_TEXT_SETTINGS = 604,
    IDC_LABEL_ALL = 605,
    IDC_LAYER_NAME = 608,
    IDC_LAYER_BROWSE = 609,
    IDC_LAYER_LIST = 610,
    IDC_PRECISION = 611,
    IDC_AREA_UNIT = 612,
    IDC_LENGTH_UNIT = 613,
  };

  explicit CDlgStatArea(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;

  // A hatch's area and length 0, else a curve's area and length, in drawing units; the result of the routine
  // that measured the area (0 when the entity cannot be measured).
  static int GetEntityAreaLength(AcDbObjectId id, double& area, double& length);
  // The hatches among the candidates, in their order.
  static void FilterHatches(const AcDbObjectIdArray& candidates, AcDbObjectIdArray& hatches);
  // The closed curves among the candidates, in their order: closed, or ends meeting.
  static void FilterClosedCurves(const AcDbObjectIdArray& candidates, AcDbObjectIdArray& curves);
  // The entity's colour; unchanged when it cannot be opened.
  static void GetEntityColor(AcDbObjectId id, AcCmColor& color);
  // The colour of the entity's layer; unchanged when the entity or its layer cannot be opened.
  static void GetEntityLayerColor(AcDbObjectId id, AcCmColor& color);
  // The entity's colour, its layer's when it is by layer.
  static AcCmColor ResolvedColor(AcDbObjectId id);

  // The listed entities, one per row.
  AcDbObjectIdArray m_entityIds;
  int m_nUnitFlag = 0;
  int m_nListMode = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnClosedCurves();
  void OnHatches();
  void OnSelect();
  void OnLayerBrowse();
  void OnLayerListCloseUp();
  void OnCheckBoxes();
  void OnListSelChange();
  void OnLocate();
  void OnRemove();
  void OnClear();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  // Area labels.
  void OnTextSettings();
  void OnLabel();
  void OnLabelAll();
  // The label text of the dialog's texts and whether a raised "2" follows it; empty when all texts are off or
  // empty (the focus then goes to the free text).
  CString ComposeDialogLabel(const CString& area, const CString& length, bool& raised);
  // The layer of "层名:" made current; the layer current before, or null when none was named.
  AcDbObjectId UseLabelLayer();
  // Labels interactively on the label layer; true with the leader's points (world) when placed.
  bool PlaceAreaLabel(const CString& text, bool raised, LeaderPoints& leader);
  // A label at the point that repeats the first label's offset and direction, on the label layer.
  void PlaceRowLabel(const AcGePoint3d& point, const CString& text, bool raised, const LeaderPoints& first);
  // The label of the dialog's texts, placed interactively with the dialog hidden (left hidden for the caller to
  // restore, unless there was no label text); the selected row's entity highlighted, and zoomed to when asked.
  enum class LabelOutcome { kNoText, kAbandoned, kPlaced };
  LabelOutcome LabelFromTexts(bool zoom, LeaderPoints& leader);
  // The selected row's index when it is one of the listed entities, else -1.
  int SelectedRow() const;

  // Selection by the option typed: the candidates, and the reference colour for option 3.
  bool CollectCandidates(int option, const CString& kind, AcDbObjectIdArray& candidates, bool& byColor,
                         AcCmColor& color);
  // The value of a drawing-unit area or length as the totals hold it: square metres and metres in a
  // millimetre drawing.
  double TotalArea(double area) const { return m_nUnitFlag ? area / 1000000.0 : area; }
  double TotalLength(double length) const { return m_nUnitFlag ? length / 1000.0 : length; }
  // "%0.Nf" of the precision list (2 when nothing is chosen).
  CString NumberFormat() const;
  void ShowTotals();

  double m_dTotalArea = 0.0;
  double m_dTotalLength = 0.0;

  CButton m_closed, m_hatches, m_areaCheck, m_lengthCheck, m_textCheck, m_layerCheck, m_layerBrowse;
  CListBox m_rows;
  CEdit m_totalArea, m_totalLength, m_areaText, m_lengthText, m_freeText, m_layerName;
  CComboBox m_precision, m_areaUnit, m_lengthUnit, m_layerList;
};

// CALHATCHAREA: the dialog, under the module's resources.
void CalHatchArea();
