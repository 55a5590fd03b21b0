/*
 * Labels a picked pipe from a modal dialog that alternates between its own controls and the
 * AutoCAD editor. A pick stores the pipe, its label contents and a point on it, and composes the
 * text from the ticked contents; labelling then draws that text and forgets the pipe, so a pick
 * must come before each label. The label mode and text height are kept in the settings record that
 * PipeDocData returns, so they outlast the dialog. AddTemplate has to register the layout before
 * the dialog can be built from its id.
 */
#include "pipes/CDlgPipeDim.h"

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "common/style_font.h"
#include "common/text_styles.h"
#include "db/entname.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "pipes/CDocData.h"
#include "pipes/PipeRecord.h"
#include "pipes/PipeResources.h"
#include "ui/ddx.h"

namespace {

enum : unsigned {
  IDD_PIPE_DIM = 312,
  IDC_DIM_SELECT = 331,
  IDC_DIM_LABEL = 330,
  IDC_DIM_SIDE = 339,
  IDC_DIM_LEADER = 340,
  IDC_DIM_TEXT = 353,
  IDC_DIM_FONT = 359,
  IDC_DIM_HEIGHT = 360,
};

// Names the text style in both places that need it: the font list is filled from it on opening,
// and OnLabel sets it up before drawing.
constexpr const wchar_t* kStyle = L"管线标注";

// The content boxes in the order the label text takes them: 名称, 代号,
// 通径, 外径, 长度, 坡度, 说明.
constexpr unsigned kContentIds[7] = {357, 334, 335, 358, 337, 338, 336};
// Runs parallel to kContentIds. The same index 0 to 6 also addresses m_checks, labelItems and the
// table in ContentOf, so a change of order has to be made in all of them.
constexpr const wchar_t* kContentCaptions[7] = {L"管线名称", L"管线代号", L"管线通径", L"最大外径",
                                                L"管线长度", L"管线坡度", L"管线说明"};

// Turns a control id into its content index: 357 gives 0, 336 gives 6, and an id that is no
// content box gives -1.
int ItemOf(UINT id) {
  for (int i = 0; i < 7; ++i)
    if (kContentIds[i] == id) return i;
  return -1;
}

}  // namespace

CDlgPipeDim::CDlgPipeDim(CWnd* pParent) : CAcUiDialog(IDD_PIPE_DIM, pParent) {
  MapCommand(IDC_DIM_SELECT, &CDlgPipeDim::OnSelect);
  MapCommand(IDC_DIM_LABEL, &CDlgPipeDim::OnLabel);
  MapCommand(IDC_DIM_SIDE, &CDlgPipeDim::OnSide);
  MapCommand(IDC_DIM_LEADER, &CDlgPipeDim::OnLeader);
  // The content ids are not consecutive, so each one is mapped as a range of one; all share a
  // handler that gets the id and works out the box from it.
  for (unsigned id : kContentIds) MapCommandRange(id, id, &CDlgPipeDim::OnContent);
  MapMessage(WM_LBUTTONDOWN, &CDlgPipeDim::OnLButtonDownMessage);
}

void CDlgPipeDim::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
  DialogTemplate t;
  t.id = IDD_PIPE_DIM;
  t.caption = L"管线标注";
  t.cx = 210;
  t.cy = 170;
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"标注方式", kChild, 7, 5, 196, 26},
      {IDC_DIM_SIDE, ControlKind::RadioButton, L"侧面标注", kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 15, 15,
       60, 10},
      {IDC_DIM_LEADER, ControlKind::RadioButton, L"引出标注", kChild | WS_TABSTOP | BS_AUTORADIOBUTTON, 100, 15, 60, 10},
      {0xffff, ControlKind::GroupBox, L"标注内容", kChild, 7, 35, 196, 56},
  };
  // Lays the boxes out three to a row: item 4 lands in column 1, row 1, at x = 15 + 62 = 77 and y
  // = 47 + 14 = 61.
  for (int i = 0; i < 7; ++i)
    t.controls.push_back({static_cast<int>(kContentIds[i]), ControlKind::CheckBox, kContentCaptions[i], kCheck,
                          15 + (i % 3) * 62, 47 + (i / 3) * 14, 58, 10});
  t.controls.push_back({0xffff, ControlKind::Static, L"标注文字:", kChild, 8, 99, 40, 8});
  t.controls.push_back({IDC_DIM_TEXT, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50,
                        97, 153, 12});
  t.controls.push_back({0xffff, ControlKind::Static, L"字体名:", kChild, 8, 117, 40, 8});
  t.controls.push_back({IDC_DIM_FONT, ControlKind::ComboBox, L"", kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN,
                        50, 115, 153, 120});
  t.controls.push_back({0xffff, ControlKind::Static, L"文字高度:", kChild, 8, 135, 40, 8});
  t.controls.push_back({IDC_DIM_HEIGHT, ControlKind::Edit, L"",
                        kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_CENTER, 50, 133, 60, 12});
  t.controls.push_back({IDC_DIM_SELECT, ControlKind::PushButton, L"选择", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON,
                        120, 150, 40, 15});
  t.controls.push_back({IDC_DIM_LABEL, ControlKind::PushButton, L"标注", kChild | WS_TABSTOP, 163, 150, 40, 15});
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgPipeDim::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DIM_SIDE, m_side);
  DDX_Control(pDX, IDC_DIM_LEADER, m_leader);
  for (int i = 0; i < 7; ++i) DDX_Control(pDX, static_cast<int>(kContentIds[i]), m_checks[i]);
  DDX_Control(pDX, IDC_DIM_TEXT, m_editText);
  DDX_Control(pDX, IDC_DIM_FONT, m_font);
  DDX_Control(pDX, IDC_DIM_HEIGHT, m_editHeight);
}

LRESULT CDlgPipeDim::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgPipeDim::OnInitDialog() {
  // The base call has to come first: it binds the member controls through DoDataExchange, and the
  // lines below already use them.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 1000;
  // Only the unit flag is kept from this call; it later affects the label contents and the text
  // height.
  GetDrawingScale(scale, m_unitFlag);
  FillFontListWithStyleFont(m_font, kStyle);
  const CDocData& settings = PipeDocData();
  m_editHeight.SetValue(settings.labelTextHeight);
  // Mode 0 is the side label; any other value shows as the leader label.
  m_side.SetCheck(settings.labelMode == 0 ? BST_CHECKED : BST_UNCHECKED);
  m_leader.SetCheck(settings.labelMode == 0 ? BST_UNCHECKED : BST_CHECKED);
  for (int i = 0; i < 7; ++i) m_checks[i].SetCheck(settings.labelItems[i] == 1 ? BST_CHECKED : BST_UNCHECKED);
  // Stays disabled until OnSelect has a pipe to label.
  GetDlgItem(IDC_DIM_LABEL)->EnableWindow(FALSE);
  CenterWindow(GetParent());
  return TRUE;
}

// The item must be 0 to 6, as there is no range check. The result refers to a string inside
// m_contents, so the next pick changes what it shows.
const CString& CDlgPipeDim::ContentOf(int item) const {
  const CString* texts[7] = {&m_contents.name,   &m_contents.code,  &m_contents.nominal, &m_contents.outer,
                             &m_contents.length, &m_contents.slope, &m_contents.remark};
  return *texts[item];
}

// Replaces whatever is in the box, typed text included, with the ticked contents in index order
// and no separator between them.
void CDlgPipeDim::RebuildLabelText() {
  CString text;
  for (int i = 0; i < 7; ++i)
    if (m_checks[i].GetCheck() == BST_CHECKED) text += ContentOf(i);
  m_editText.SetWindowText(text);
}

// Ticking a box appends its content at the end and keeps what the user has typed, so the order is
// that of the ticks. Unticking leaves the text as it is.
void CDlgPipeDim::OnContent(UINT id) {
  const int item = ItemOf(id);
  if (item < 0 || m_checks[item].GetCheck() != BST_CHECKED) return;
  CString text;
  m_editText.GetWindowText(text);
  m_editText.SetWindowText(text + ContentOf(item));
}

void CDlgPipeDim::OnSide() {
  CDocData& settings = PipeDocData();
  settings.labelMode = m_side.GetCheck() == BST_CHECKED ? 0 : 1;
  m_leader.SetCheck(settings.labelMode == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgPipeDim::OnLeader() {
  CDocData& settings = PipeDocData();
  settings.labelMode = m_leader.GetCheck() == BST_CHECKED ? 1 : 0;
  m_side.SetCheck(settings.labelMode == 1 ? BST_UNCHECKED : BST_CHECKED);
}

// Runs until one pipe is accepted or the prompt ends. A prompt that ends without a pick leaves the
// earlier pipe, text and label point in place.
void CDlgPipeDim::OnSelect() {
  BeginEditorCommand();
  for (;;) {
    ads_name name;
    ads_point point;
    const int status = acedEntSel(L"\n选取要标注的管线:", name, point);
    int error = 0;
    // RTERROR with ERRNO 7 asks again; any other status but RTNORM leaves the loop.
    if (status == RTERROR && ArxSystemVar::Arx_getSysVar(L"ERRNO", error) && error == 7) continue;
    if (status != RTNORM) break;
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    if (!IsPipe(id)) {
      acutPrintf(L"\n该对象被过滤!");
      continue;
    }
    // The old highlight goes before m_pipe is overwritten, because afterwards nothing here
    // remembers which pipe had it.
    ArxEntity::Arx_UnHightAllEnt(m_pipe);
    m_pipe = id;
    ArxEntity::Arx_HightAllEnt(m_pipe);
    ArxDraw::Arx_RefreshDisplay();
    m_contents = LoadLabelContents(m_pipe, m_unitFlag != 0);
    RebuildLabelText();
    GetDlgItem(IDC_DIM_LABEL)->EnableWindow(TRUE);
    // The pick arrives in UCS while the curve is searched in WCS, so the point is converted, moved
    // onto the pipe and converted back. If no closest point is found, the pick itself is used.
    const AcGePoint3d world = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(point[0], point[1], point[2]));
    AcGePoint3d closest;
    m_labelPoint = ArxTransClass::Arx_WcsToUcsPoint(
        ArxCurve::Arx_getClosestPointTo(m_pipe, world, closest) ? closest : world);
    break;
  }
  CompleteEditorCommand(TRUE);
}

void CDlgPipeDim::OnLabel() {
  CString text;
  m_editText.GetWindowText(text);
  // Both checks come before BeginEditorCommand, so these returns leave no editor command open. The
  // focus goes to the control that can supply what is lacking.
  if (text.IsEmpty()) {
    m_editText.SetFocus();
    return;
  }
  if (m_pipe.isNull()) {
    GetDlgItem(IDC_DIM_SELECT)->SetFocus();
    return;
  }
  CDocData& settings = PipeDocData();
  settings.labelMode = m_side.GetCheck() == BST_CHECKED ? 0 : 1;
  CString font;
  m_font.GetSelectedFont(font);
  settings.labelTextHeight = m_editHeight.GetValue();
  // The height is stored as typed and only this copy is scaled: with the unit flag set, 4 becomes
  // 4000 while 250 stays 250.
  double height = settings.labelTextHeight;
  if (m_unitFlag && height < 100) height *= 1000;
  BeginEditorCommand();
  // The style is set up with the chosen font and height before its id is fetched for the drawing
  // call.
  SetupTextStyle(kStyle, font, height);
  AcDbObjectId style;
  ArxText::Arx_GetTextStyle(kStyle, style);
  // A side label needs the pipe as well as the point; a leader label needs only the point.
  if (settings.labelMode == 0)
    DrawPipeSideLabel(m_pipe, m_labelPoint, text, height, style);
  else
    DrawPipeLabel(m_labelPoint, text, height, style);
  // Object snap is switched off just for the pause below, and the user's setting is put back right
  // after it.
  int osmode = 0;
  ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode);
  ArxSystemVar::Arx_setSysVar(L"OSMODE", 0);
  ads_point ignored;
  // Serves as a pause: the answer is ignored, and the pipe stays highlighted until the user
  // responds.
  acedGetPoint(nullptr, L"\n按任意键继续...", ignored);
  ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
  ArxEntity::Arx_UnHightAllEnt(m_pipe);
  // Clearing the pipe and disabling the button together make the next label start with a new pick.
  m_pipe = AcDbObjectId::kNull;
  ArxDraw::Arx_RefreshDisplay();
  GetDlgItem(IDC_DIM_LABEL)->EnableWindow(FALSE);
  CompleteEditorCommand(TRUE);
}

void PipeDim() {
  // Declared before the dialog so that it is destroyed after it; the resources stay in force for
  // the dialog's whole life.
  PipeResourceScope resources;
  CDlgPipeDim dialog(acedGetAcadFrame());
  dialog.DoModal();
}
