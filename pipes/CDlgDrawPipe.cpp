#include "pipes/CDlgDrawPipe.h"

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSystemVar.h"
#include "common/dialog_frame.h"
#include "common/install_path.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/polyline2d.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/ssget.h"
#include "pipes/CDocData.h"
#include "pipes/PipeKeys.h"
#include "pipes/PipeRecord.h"
#include "pipes/PipeResources.h"
#include "ui/ddx.h"

namespace {

enum : unsigned {
  IDD_DRAW_PIPE = 5363,
  IDC_PIPE_LINETYPE = 364,
  IDC_PIPE_COLOR = 365,
  IDC_PIPE_WIDTH = 356,
  IDC_PIPE_NAME = 347,
  IDC_PIPE_CODE = 348,
  IDC_PIPE_NOMINAL = 315,
  IDC_PIPE_OUTER = 366,
  IDC_PIPE_START = 319,
  IDC_PIPE_END = 322,
  IDC_PIPE_REMARK = 324,
  IDC_PIPE_DRAW = 349,
  IDC_PIPE_SELECT = 331,
};

void RestoreLayer(AcDbObjectId layer) {
  if (!layer.isNull()) acdbHostApplicationServices()->workingDatabase()->setClayer(layer);
}

CString General(double value) {
  CString text;
  text.Format(L"%G", value);
  return text;
}

}  // namespace

CDlgDrawPipe::CDlgDrawPipe(CWnd* pParent) : CAcUiDialog(IDD_DRAW_PIPE, pParent) {
  for (const ACHAR* key : {TarvoPipe_Pipe::PipeName, TarvoPipe_Pipe::PipeCode, TarvoPipe_Pipe::PipeCN,
                           TarvoPipe_Pipe::PipeOCN, TarvoPipe_Pipe::PipeMark})
    m_keys.Add(key);
  MapCommand(IDC_PIPE_DRAW, &CDlgDrawPipe::OnDraw);
  MapCommand(IDC_PIPE_SELECT, &CDlgDrawPipe::OnSelect);
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawPipe::OnLButtonDownMessage);
}

void CDlgDrawPipe::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kDropList = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD_DRAW_PIPE;
  t.caption = L"管线布置";
  t.cx = 200;
  t.cy = 190;
  struct Row {
    int id;
    const wchar_t* label;
    ControlKind kind;
    DWORD style;
  };
  const Row rows[] = {
      {IDC_PIPE_LINETYPE, L"管线线型:", ControlKind::ComboBox, kDropList},
      {IDC_PIPE_COLOR, L"管线颜色:", ControlKind::ComboBox, kDropList | CBS_OWNERDRAWFIXED},
      {IDC_PIPE_WIDTH, L"管线线宽:", ControlKind::Edit, kEdit},
      {IDC_PIPE_NAME, L"管线名称:", ControlKind::Edit, kEdit},
      {IDC_PIPE_CODE, L"管线代号:", ControlKind::Edit, kEdit},
      {IDC_PIPE_NOMINAL, L"公称通径:", ControlKind::Edit, kEdit},
      {IDC_PIPE_OUTER, L"最大外径:", ControlKind::Edit, kEdit},
      {IDC_PIPE_START, L"起点标高:", ControlKind::Edit, kEdit},
      {IDC_PIPE_END, L"终点标高:", ControlKind::Edit, kEdit},
      {IDC_PIPE_REMARK, L"管线说明:", ControlKind::Edit, kEdit},
  };
  int y = 8;
  for (const Row& row : rows) {
    t.controls.push_back({0xffff, ControlKind::Static, row.label, kChild, 8, y + 2, 40, 8});
    t.controls.push_back({row.id, row.kind, L"", row.style, 52, y, 140, row.kind == ControlKind::ComboBox ? 120 : 12});
    y += 15;
  }
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  t.controls.push_back({IDC_PIPE_DRAW, ControlKind::PushButton, L"绘制", kButton, 8, y + 6, 42, 15});
  t.controls.push_back({IDC_PIPE_SELECT, ControlKind::PushButton, L"选择", kButton, 55, y + 6, 42, 15});
  t.controls.push_back({IDOK, ControlKind::PushButton, L"确定", kButton | BS_DEFPUSHBUTTON, 102, y + 6, 42, 15});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"取消", kButton, 150, y + 6, 42, 15});
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawPipe::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PIPE_LINETYPE, m_linetype);
  DDX_Control(pDX, IDC_PIPE_COLOR, m_color);
  DDX_Control(pDX, IDC_PIPE_WIDTH, m_editWidth);
  DDX_Control(pDX, IDC_PIPE_NAME, m_editName);
  DDX_Control(pDX, IDC_PIPE_CODE, m_editCode);
  DDX_Control(pDX, IDC_PIPE_NOMINAL, m_editNominal);
  DDX_Control(pDX, IDC_PIPE_OUTER, m_editOuter);
  DDX_Control(pDX, IDC_PIPE_START, m_editStart);
  DDX_Control(pDX, IDC_PIPE_END, m_editEnd);
  DDX_Control(pDX, IDC_PIPE_REMARK, m_editRemark);
}

LRESULT CDlgDrawPipe::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgDrawPipe::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  const CDocData& settings = PipeDocData();
  m_editWidth.SetWindowText(General(settings.lineWidth));
  if (m_color.FindItemByColorIndex(settings.colorIndex) < 0) m_color.AddColorToMRU(settings.colorIndex);
  m_color.SetCurSel(m_color.FindItemByColorIndex(settings.colorIndex));
  CString folder;
  GetInstallPath(folder);
  m_linetype.EnableWindow(TRUE);
  m_linetype.SetLinetypeFolder(folder + L"线型库");
  m_linetype.SetLinetypeFile(L"tarvo.LIN");
  m_linetype.LoadLinetypes(L"*");
  m_linetype.Linetype(settings.lineType);
  m_editName.SetWindowText(settings.pipeName);
  m_editCode.SetWindowText(settings.pipeCode);
  m_editNominal.SetWindowText(settings.nominalDiameter);
  m_editOuter.SetWindowText(settings.outerDiameter);
  m_editStart.SetWindowText(settings.startElevation);
  m_editEnd.SetWindowText(settings.endElevation);
  m_editRemark.SetWindowText(settings.pipeRemark);
  CenterWindow(GetParent());
  return TRUE;
}

void CDlgDrawPipe::SelectEntity(AcDbObjectId id) {
  ArxEntity::Arx_UnHightAllEnt(m_selection);
  m_selection = id;
  ArxEntity::Arx_HightAllEnt(m_selection);
  ArxDraw::Arx_RefreshDisplay();
}

void CDlgDrawPipe::OnDraw() {
  ArxEntity::Arx_UnHightAllEnt(m_selection);
  BeginEditorCommand();
  AcDbObjectId outline;
  ArxDraw::Arx_DrawArch(outline);
  m_selection = outline;
  if (!m_selection.isNull()) SelectEntity(m_selection);
  GetDlgItem(IDOK)->EnableWindow(!m_selection.isNull());
  CompleteEditorCommand(TRUE);
}

// A pick on nothing asks again; Enter or Esc ends the prompt.
void CDlgDrawPipe::OnSelect() {
  BeginEditorCommand();
  bool picked = false;
  for (;;) {
    ads_name name;
    ads_point point;
    const int status = acedEntSel(L"\n选择对象:", name, point);
    int error = 0;
    if (status == RTERROR && ArxSystemVar::Arx_getSysVar(L"ERRNO", error) && error == 7) continue;
    if (status != RTNORM) break;
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    if (!IsPipe(id) && !ArxJudgeClass::Arx_JudgeIsAcDbLine(id) && !ArxJudgeClass::Arx_JudgeIsPolyline(id)) {
      acutPrintf(L"\n该对象被过滤!");
      continue;
    }
    SelectEntity(id);
    if (IsPipe(id)) LoadPipeValues(id);
    picked = true;
    break;
  }
  GetDlgItem(IDOK)->EnableWindow(picked);
  CompleteEditorCommand(TRUE);
}

void CDlgDrawPipe::LoadPipeValues(AcDbObjectId pipe) {
  CStringArray values;
  GetPipeXdata(pipe, m_keys, values);
  CEdit* edits[] = {&m_editName, &m_editCode, &m_editNominal, &m_editOuter, &m_editRemark};
  for (INT_PTR i = 0; i < values.GetSize(); ++i) edits[i]->SetWindowText(values[i]);
  double start = 0.0, end = 0.0;
  GetPipeStartEle(pipe, start);
  GetPipeEndEle(pipe, end);
  m_editStart.SetWindowText(General(start));
  m_editEnd.SetWindowText(General(end));
  int colorIndex = 7, lineWeight = 0;
  CString linetype;
  if (!ArxEntity::Arx_GetEntPara(pipe, colorIndex, linetype, lineWeight)) colorIndex = 7;
  if (m_color.FindItemByColorIndex(colorIndex) < 0) m_color.AddColorToMRU(colorIndex);
  m_color.SetCurSel(m_color.FindItemByColorIndex(colorIndex));
  m_linetype.Linetype(linetype);
  AcArray<double> starts, ends;
  ArxPolyline::Arx_GetAllPLWidth(pipe, starts, ends);
  m_editWidth.SetWindowText(General(starts.isEmpty() ? 0.25 : starts[0]));
}

void CDlgDrawPipe::StorePipeValues(AcDbObjectId pipe) {
  CStringArray keys, values;
  keys.Add(TarvoPipe_Pipe::Pipe);
  values.Add(L"是");
  CEdit* edits[] = {&m_editName, &m_editCode, &m_editNominal, &m_editOuter, &m_editRemark};
  for (int i = 0; i < 5; ++i) {
    CString text;
    edits[i]->GetWindowText(text);
    keys.Add(m_keys[i]);
    values.Add(text);
  }
  SetPipeXdata(pipe, keys, values);
  SetPipeStartEle(pipe, m_editStart.GetValue());
  SetPipeEndEle(pipe, m_editEnd.GetValue());
  ArxEntity::Arx_ChangeEntColor(pipe, m_color.GetCurrentItemColorIndex());
  ArxEntity::Arx_ChangeEntLineType(pipe, m_linetype.Linetype(L"?"));
  ArxPolyline::Arx_ChangeAllPLWidth(pipe, m_editWidth.GetValue());
}

void CDlgDrawPipe::MakePipe(const AcGePoint3d& a, const AcGePoint3d& b) {
  auto* pipe = new AcDb2dPolyline(AcDb::k2dSimplePoly, AcGePoint3dArray{AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0)});
  AcDbObjectId id;
  if (ArxEntity::Arx_addToModelSpace(pipe, id) != Acad::eOk) {
    delete pipe;
    return;
  }
  pipe->close();
  m_selection = id;
  StorePipeValues(id);
}

void CDlgDrawPipe::OnOK() {
  if (m_selection.isNull()) return;
  ArxEntity::Arx_UnHightAllEnt(m_selection);
  if (IsPipe(m_selection)) {
    StorePipeValues(m_selection);
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbLine(m_selection)) {
    AcGePoint3d start, end;
    ArxLine::Arx_GetLineSEPoint(m_selection, start, end);
    ArxEntity::Arx_EraseEntity(m_selection);
    const AcDbObjectId previous = ArxLayer::Arx_setLayer(L"管线");
    MakePipe(start, end);
    RestoreLayer(previous);
  } else {
    const AcDbObjectId previous = ArxLayer::Arx_setLayer(L"管线");
    AcArray<AcGePoint3d> vertices;
    ArxPolyline::Arx_TakeAllPLinePtArr(m_selection, vertices);
    ArxEntity::Arx_EraseEntity(m_selection);
    for (int i = 0; i + 1 < vertices.length(); ++i) MakePipe(vertices[i], vertices[i + 1]);
    RestoreLayer(previous);
  }
  CAcUiDialog::OnOK();
}

void DrawPipeLine() {
  PipeResourceScope resources;
  CDlgDrawPipe dialog(acedGetAcadFrame());
  dialog.DoModal();
}
