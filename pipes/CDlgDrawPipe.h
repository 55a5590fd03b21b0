#pragma once
// CDlgDrawPipe (dialog 5363, "管线布置"): the attributes of a pipe; 绘制 draws
// a new outline, 选择 picks a line, polyline or pipe; 确定 turns the chosen
// entity into two-vertex pipes on layer "管线" (or retags the picked pipe).
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "pipes/CAcadLinetype.h"
#include "ui/acui_color_combo.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/edit.h"

class CDlgDrawPipe : public CAcUiDialog {
 public:
  explicit CDlgDrawPipe(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnDraw();
  void OnSelect();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  void SelectEntity(AcDbObjectId id);
  void LoadPipeValues(AcDbObjectId pipe);
  void StorePipeValues(AcDbObjectId pipe);
  // A new two-vertex pipe from a to b in the current layer, written with the
  // dialog's values.
  void MakePipe(const AcGePoint3d& a, const AcGePoint3d& b);

  CStringArray m_keys;
  AcDbObjectId m_selection;
  CAcadLinetype m_linetype;
  CAcUiColorComboBox m_color;
  CNumEdit m_editWidth, m_editStart, m_editEnd;
  CEdit m_editName, m_editCode, m_editNominal, m_editOuter, m_editRemark;
};

// DRAWPIPELINE's body: the dialog, modal, with the module's resources.
void DrawPipeLine();
