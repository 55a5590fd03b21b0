#pragma once
// The building attributes that the definition and the query dialogs both show: name, number, floors, dwelling
// units, height, class, status, areas and remark, with the same control ids in both.
#include <vector>

#include "buildings/ArchRecord.h"
#include "common/CNumEdit.h"
#include "ui/combo_box.h"
#include "ui/dialog_template.h"
#include "ui/edit.h"

class CDataExchange;

class ArchAttributePanel {
 public:
  enum {
    IDC_NAME = 233,
    IDC_NUMBER = 234,
    IDC_FLOORS = 235,
    IDC_UNITS_MEDIUM = 236,
    IDC_HEIGHT = 237,
    IDC_CLASS = 238,
    IDC_STATUS = 239,
    IDC_FOOTPRINT = 240,
    IDC_FLOOR_AREA = 241,
    IDC_REMARK = 242,
    IDC_UNITS_SMALL = 244,
    IDC_UNITS_LARGE = 249,
  };

  // The panel's controls and labels inside the group box "建筑属性", whose top-left corner is (left, top).
  static void AddTemplateControls(std::vector<ControlTemplate>& controls, int left, int top);
  // The control ids of the panel, in record order.
  static const UINT* FieldIds();

  void Bind(CDataExchange* pDX);
  // The twelve texts as the controls stand (the lists' current texts).
  ArchValues Read() const;
  // Shows a record: texts as stored; each list selects its first entry beginning with the stored text (a
  // stored text no entry begins with is added to the list).
  void Show(const ArchValues& values);
  // Floor area := floors x footprint ("%G").
  void UpdateFloorArea();

  CEdit m_name;
  CNumEdit m_number;
  CNumEdit m_floors;
  CNumEdit m_unitsLarge;
  CNumEdit m_unitsMedium;
  CNumEdit m_unitsSmall;
  CNumEdit m_height;
  CComboBox m_class;
  CComboBox m_status;
  CNumEdit m_footprint;
  CNumEdit m_floorArea;
  CEdit m_remark;
};
