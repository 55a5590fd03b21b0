/*
 * Lets the user draw or pick a curve, set the band's values and turn the curve into an analysis
 * line, or change an analysis line that was picked. The two picking handlers hide the dialog and
 * leave their result in m_sourceId, the state that OnOK acts on. OnOK first has ReadValues check
 * the numbers and copy them into members, so a refused value leaves the drawing untouched; the
 * list selections are read from their controls later, while the values are applied. The template
 * must be registered through AddTemplate before the dialog is run.
 */
#include "analysisline/CDlgPlomLine.h"

#include <cmath>
#include <cwchar>

#include "analysisline/AcDbPLOMLine.h"
#include "analysisline/GetCurveVertices.h"
#include "analysisline/band_math.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "db/open.h"
#include "ui/ddx.h"
#include "ui/message_box.h"

namespace {

// The dialog and its draw button both use 200. They do not clash, since one number names a
// template and the other a control inside it.
enum : unsigned {
  IDD_PLOMLINE = 200,
  IDC_DRAW = 200,
  IDC_SELECT = 201,
  IDC_WIDTH = 202,
  IDC_LONG_DASH = 203,
  IDC_GAP = 204,
  IDC_SHORT_DASH = 205,
  IDC_LINE_WIDTH = 206,
  IDC_SHADOW_LENGTH = 207,
  IDC_FILL_COLOR = 208,
  IDC_ARROW = 209,
  IDC_FILL = 210,
  IDC_SHADOW = 211,
  IDC_BORDER = 212,
  IDC_DIRECTION = 213,
};

constexpr const wchar_t* kLayer = L"景观分析线";
constexpr const wchar_t* kCaption = L"景观分析线";

// The shown value of a flag: item 1 for 1, item 0 for anything else.
int FlagItem(int flag) { return flag == 1 ? 1 : 0; }

}  // namespace

CDlgPlomLine::CDlgPlomLine(CWnd* pParent) : CAcUiDialog(IDD_PLOMLINE, pParent) {
  MapCommand(IDC_DRAW, &CDlgPlomLine::OnDraw);
  MapCommand(IDC_SELECT, &CDlgPlomLine::OnSelect);
  MapMessage(WM_LBUTTONDOWN, &CDlgPlomLine::OnLButtonDownMessage);
}

void CDlgPlomLine::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_CENTER;
  constexpr DWORD kDropList = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  // The order matters: the item index is stored as the flag, so hidden must stay item 0 and shown
  // item 1. The fill list follows the same order with hollow and solid.
  const std::vector<std::wstring> hideShow = {L"隐藏", L"显示"};
  DialogTemplate t;
  t.id = IDD_PLOMLINE;
  t.caption = kCaption;
  t.cx = 145;
  t.cy = 275;
  // Labels and the frame share the id 0xffff because no code looks them up. The height of a combo
  // box includes its dropped list, hence 60 or 120 where an edit box has 12.
  t.controls = {
      {IDC_DRAW, ControlKind::PushButton, L"绘制", kButton, 12, 8, 55, 15},
      {IDC_SELECT, ControlKind::PushButton, L"选择", kButton, 78, 8, 55, 15},
      {0xffff, ControlKind::GroupBox, L"", kChild, 7, 28, 131, 212},
      {0xffff, ControlKind::Static, L"实体宽度:", kChild, 14, 40, 45, 8},
      {IDC_WIDTH, ControlKind::Edit, L"", kEdit, 62, 38, 68, 12},
      {0xffff, ControlKind::Static, L"长段参数:", kChild, 14, 56, 45, 8},
      {IDC_LONG_DASH, ControlKind::Edit, L"", kEdit, 62, 54, 68, 12},
      {0xffff, ControlKind::Static, L"间隔参数:", kChild, 14, 72, 45, 8},
      {IDC_GAP, ControlKind::Edit, L"", kEdit, 62, 70, 68, 12},
      {0xffff, ControlKind::Static, L"短段参数:", kChild, 14, 88, 45, 8},
      {IDC_SHORT_DASH, ControlKind::Edit, L"", kEdit, 62, 86, 68, 12},
      {0xffff, ControlKind::Static, L"线宽参数:", kChild, 14, 104, 45, 8},
      {IDC_LINE_WIDTH, ControlKind::Edit, L"", kEdit, 62, 102, 68, 12},
      {0xffff, ControlKind::Static, L"阴影长度:", kChild, 14, 120, 45, 8},
      {IDC_SHADOW_LENGTH, ControlKind::Edit, L"", kEdit, 62, 118, 68, 12},
      {0xffff, ControlKind::Static, L"填充颜色:", kChild, 14, 136, 45, 8},
      {IDC_FILL_COLOR, ControlKind::ComboBox, L"", kDropList | CBS_OWNERDRAWFIXED, 62, 134, 68, 120},
      {0xffff, ControlKind::Static, L"箭头显示:", kChild, 14, 152, 45, 8},
      {IDC_ARROW, ControlKind::ComboBox, L"", kDropList, 62, 150, 68, 60, hideShow},
      {0xffff, ControlKind::Static, L"填充显示:", kChild, 14, 168, 45, 8},
      {IDC_FILL, ControlKind::ComboBox, L"", kDropList, 62, 166, 68, 60, {L"空心", L"实心"}},
      {0xffff, ControlKind::Static, L"阴影显示:", kChild, 14, 184, 45, 8},
      {IDC_SHADOW, ControlKind::ComboBox, L"", kDropList, 62, 182, 68, 60, hideShow},
      {0xffff, ControlKind::Static, L"边框显示:", kChild, 14, 200, 45, 8},
      {IDC_BORDER, ControlKind::ComboBox, L"", kDropList, 62, 198, 68, 60, hideShow},
      {0xffff, ControlKind::Static, L"阴影方向:", kChild, 14, 216, 45, 8},
      {IDC_DIRECTION, ControlKind::ComboBox, L"", kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN, 62, 214, 68, 120,
       {L"0", L"45", L"60", L"90", L"120", L"145", L"180", L"225", L"270", L"315"}},
      {IDOK, ControlKind::PushButton, L"确定", kButton | BS_DEFPUSHBUTTON, 12, 250, 55, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 78, 250, 55, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

// Ties the controls to their members and moves no values; those travel through ShowLine and
// ReadValues instead.
void CDlgPlomLine::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_WIDTH, m_editWidth);
  DDX_Control(pDX, IDC_LONG_DASH, m_editLongDash);
  DDX_Control(pDX, IDC_GAP, m_editGap);
  DDX_Control(pDX, IDC_SHORT_DASH, m_editShortDash);
  DDX_Control(pDX, IDC_LINE_WIDTH, m_editLineWidth);
  DDX_Control(pDX, IDC_SHADOW_LENGTH, m_editShadowLength);
  DDX_Control(pDX, IDC_FILL_COLOR, m_fillColor);
  DDX_Control(pDX, IDC_ARROW, m_arrow);
  DDX_Control(pDX, IDC_FILL, m_fill);
  DDX_Control(pDX, IDC_SHADOW, m_shadow);
  DDX_Control(pDX, IDC_BORDER, m_border);
  DDX_Control(pDX, IDC_DIRECTION, m_direction);
}

LRESULT CDlgPlomLine::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgPlomLine::OnInitDialog() {
  // The base call comes first because it runs the data exchange that attaches the controls, and
  // the settings below need attached controls.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  // Item 3 of the colour list: the fourth standard colour, index 4.
  m_fillColor.SetColor(AcCmColor::fromIndex(4));
  m_arrow.SetCurSel(1);
  m_border.SetCurSel(1);
  m_shadow.SetCurSel(1);
  m_fill.SetCurSel(1);
  // Counted from zero, item 5 is the direction 145.
  m_direction.SetCurSel(5);
  m_editLineWidth.SetValue(0.05);
  // Zero millimetres is the starting value, so the metre defaults apply unless the call reports
  // otherwise. The scale is fetched along with it and not used here.
  int scale = 1000, millimetres = 0;
  GetDrawingScale(scale, millimetres);
  // Both branches describe the same real size: 6000 and 800 in millimetres, 6 and 0.8 in metres.
  if (millimetres) {
    m_editWidth.SetWindowText(L"6000");
    m_editShadowLength.SetWindowText(L"800");
  } else {
    m_editWidth.SetValue(6.0);
    m_editShadowLength.SetValue(0.8);
  }
  // These are factors of the band width, so they do not depend on the unit: 0.5 means 3 for a
  // width of 6 and 3000 for a width of 6000.
  for (CNumEdit* edit : {&m_editLongDash, &m_editGap, &m_editShortDash}) edit->SetValue(0.5);
  CenterWindow();
  return TRUE;
}

// Forgets the earlier source first, so a pick that yields nothing cannot leave OK working on the
// previous object. Each call must be followed by BackFromEditor, which ends the editor command
// begun here.
void CDlgPlomLine::HideForEditor() {
  m_sourceId = AcDbObjectId::kNull;
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
}

void CDlgPlomLine::BackFromEditor() {
  ArxDraw::Arx_RefreshDisplay();
  // TRUE brings the dialog back. The callers have no early return before this point, as one would
  // leave the dialog hidden.
  CompleteEditorCommand(TRUE);
}

void CDlgPlomLine::OnDraw() {
  HideForEditor();
  // Starts as a null id; if nothing is put into it, OK finds no source and does nothing.
  AcDbObjectId drawn;
  ArxDraw::Arx_Draw(drawn);
  m_sourceId = drawn;
  BackFromEditor();
}

void CDlgPlomLine::OnSelect() {
  HideForEditor();
  AcArray<AcDbObjectId> ids;
  ArxSelectEntity::Arx_SelectEntity(ids);
  // The first curve or analysis line in the selection wins and the rest is ignored. With no match
  // the source stays null.
  for (int i = 0; i < ids.length(); ++i) {
    if (ArxJudgeClass::Arx_JudgeIsAcDbCurve(ids[i]) || IsAnalysisLine(ids[i])) {
      m_sourceId = ids[i];
      break;
    }
  }
  // A plain curve leaves the controls as they are, so the values already entered serve for the
  // line made from it.
  if (IsAnalysisLine(m_sourceId)) ShowLine(m_sourceId);
  BackFromEditor();
}

// Copies the values out and closes the line before touching the controls, so the object is not
// held open meanwhile. If it cannot be opened, the controls keep what they show.
void CDlgPlomLine::ShowLine(AcDbObjectId id) {
  AcDbObjectPointer<AcDbPLOMLine> line(id, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return;
  double width = 0, longDash = 0, gap = 0, shortDash = 0, lineWidth = 0, shadowLength = 0;
  unsigned direction = 0;
  int arrow = 0, fill = 0, shadow = 0, border = 0;
  AcCmColor color;
  line->entityWidth(width);
  line->longDash(longDash);
  line->gap(gap);
  line->shortDash(shortDash);
  line->lineWidth(lineWidth);
  line->shadowLength(shadowLength);
  line->shadowDirection(direction);
  line->arrowShow(arrow);
  line->fillSolid(fill);
  line->shadowShow(shadow);
  line->borderShow(border);
  line->fillColor(color);
  line.close();
  m_editWidth.SetValue(width);
  m_editLongDash.SetValue(longDash);
  m_editGap.SetValue(gap);
  m_editShortDash.SetValue(shortDash);
  m_editShadowLength.SetValue(shadowLength);
  m_editLineWidth.SetValue(lineWidth);
  CString text;
  text.Format(L"%d", direction);
  // Set as text, not by index, because the box also takes typed angles that its list lacks, such
  // as 30.
  m_direction.SetWindowText(text);
  // A colour missing from the list is added first, so that there is an item to select.
  if (m_fillColor.FindItemByColor(color) < 0) m_fillColor.AddColorToMRU(color);
  m_fillColor.SetColor(color);
  m_arrow.SetCurSel(arrow == 0 || arrow == 1 ? arrow : 2);
  m_fill.SetCurSel(FlagItem(fill));
  m_shadow.SetCurSel(FlagItem(shadow));
  m_border.SetCurSel(FlagItem(border));
}

// Only a band that cannot be laid is refused: one of no width, or a dash
// pattern that does not move on (a factor below zero, or all three zero). A
// factor of zero is a pattern without that piece. The box to mend is
// selected for a new value.
bool CDlgPlomLine::ReadValues() {
  // The members are overwritten before the checks, so they can be relied on only after a return of
  // true.
  m_width = m_editWidth.GetValue();
  m_longDash = m_editLongDash.GetValue();
  m_gap = m_editGap.GetValue();
  m_shortDash = m_editShortDash.GetValue();
  m_lineWidth = m_editLineWidth.GetValue();
  m_shadowLength = m_editShadowLength.GetValue();
  // Selects the whole text of the box, so that typing replaces it, and returns false so that a
  // check can report and leave in one statement.
  const auto refuse = [&](CNumEdit& edit, const wchar_t* message) {
    MessageBox(message, kCaption, MB_OK);
    edit.SetFocus();
    edit.SetSel(0, -1);
    return false;
  };
  // Written as a negation so that a value that is not a number is refused too.
  if (!(m_width > 0.0)) return refuse(m_editWidth, L"实体宽度必须大于零!");
  for (auto [value, edit] : {std::pair{m_longDash, &m_editLongDash}, std::pair{m_gap, &m_editGap},
                             std::pair{m_shortDash, &m_editShortDash}})
    if (value < 0.0) return refuse(*edit, L"长段、间隔和短段参数不能小于零!");
  // Width and signs have passed by now, so this can fail only when the three factors are all zero.
  if (!plomline::PatternAdvances(m_width, m_longDash, m_gap, m_shortDash))
    return refuse(m_editLongDash, L"长段、间隔和短段参数不能全为零!");
  m_color = AcCmColor();
  m_fillColor.GetColor(m_color);
  CString direction;
  m_direction.GetWindowText(direction);
  // Reads a leading whole number and drops its sign: "45.7" and "-45" both give 45, while empty
  // text or a word gives 0. Full turns are not removed, so 405 stays 405.
  m_shadowDirection = std::abs(static_cast<int>(std::wcstol(direction.GetString(), nullptr, 10)));
  return true;
}

// Without a source or with a refused value the dialog stays open. The other paths end it with
// IDOK, including those where no line could be made.
void CDlgPlomLine::OnOK() {
  if (m_sourceId.isNull()) return;
  if (!ReadValues()) return;
  // Shared by the change of an existing line and the making of a new one, so a new property needs
  // adding in one place.
  const auto apply = [&](AcDbPLOMLine& line) {
    line.setEntityWidth(m_width);
    line.setLongDash(m_longDash);
    line.setGap(m_gap);
    line.setShortDash(m_shortDash);
    line.setLineWidth(m_lineWidth);
    line.setShadowLength(m_shadowLength);
    line.setArrowShow(m_arrow.GetCurSel());
    line.setFillColor(m_color);
    line.setFillSolid(m_fill.GetCurSel());
    line.setShadowShow(m_shadow.GetCurSel());
    line.setBorderShow(m_border.GetCurSel());
    line.setShadowDirection(m_shadowDirection);
  };
  // An analysis line is changed in place and keeps its id and its path; only a plain curve goes on
  // to be converted.
  if (IsAnalysisLine(m_sourceId)) {
    AcDbObjectPointer<AcDbPLOMLine> line(m_sourceId, AcDb::kForWrite);
    if (line.openStatus() == Acad::eOk) apply(*line);
    EndDialog(IDOK);
    return;
  }
  AcGePoint3dArray vertices;
  AcGeDoubleArray bulges;
  GetCurveVertices(m_sourceId, vertices, bulges);
  // No vertices means that the source is of a kind GetCurveVertices does not handle, or could not
  // be read.
  if (vertices.isEmpty()) {
    MessageBox(L"无法生成!", kCaption, MB_OK);
    EndDialog(IDOK);
    return;
  }
  // Owned here until the drawing takes it, so each failure before that must delete it.
  auto* line = new AcDbPLOMLine();
  apply(*line);
  if (line->setVertices(vertices) != Acad::eOk || line->setBulges(bulges) != Acad::eOk) {
    delete line;
    MessageBox(L"无法生成!", kCaption, MB_OK);
    EndDialog(IDOK);
    return;
  }
  AcDbObjectId newId;
  if (ArxEntity::Arx_addToModelSpace(line, newId) != Acad::eOk) {
    delete line;
    EndDialog(IDOK);
    return;
  }
  // The database owns the line now, so it is closed and not deleted. This comes before the layer
  // change, which is given only the id.
  line->close();
  ArxEntity::Arx_ChangeEntLayer(newId, kLayer);
  // The source is erased last, once its replacement is in the drawing, so the failures above leave
  // the user's curve in place.
  ArxEntity::Arx_EraseEntity(m_sourceId);
  EndDialog(IDOK);
}
