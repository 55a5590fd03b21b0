/*
 * Lets the user choose the width, colour and linetype of a pipe and keeps the choice in the shared
 * settings record that TarvoSoftData returns. AddTemplate registers the layout under the same id
 * that the constructor hands to the base class. OnInitDialog loads the controls from the record
 * once FillLinetypes has built the linetype list, and OnOK writes them back and closes.
 */
#include "paths/CDlgDrawPipe.h"

#include <cmath>
#include <cwchar>
#include <vector>

#include "base/ArkFind.h"
#include "base/ArxEntity.h"
#include "common/dialog_frame.h"
#include "patterns/linetype_file.h"
#include "planting/AsdkDataManager.h"
#include "ui/ddx.h"
#include "win/module.h"
#include "win/paths.h"

namespace {
enum : unsigned { IDD_DRAW_PIPE = 257, IDC_PIPE_COLOR = 226, IDC_PIPE_LINETYPE = 301, IDC_PIPE_WIDTH = 302 };

// The linetypes of the install's linetype file, in file order; none when it is missing or damaged.
std::vector<gi::Linetype> FileLinetypes(const wchar_t* file) {
  std::vector<gi::Linetype> types;
  // An empty path means the file was not found, and the read is then skipped. After a failed read
  // the vector is cleared, so that entries parsed before the error cannot reach the list.
  const auto path = gi::findLinetypeFile(file, gi::linetypeSearchPath(korvelFilePath(korvelInstallFolder())));
  if (path.empty() || gi::readLinetypeFile(path, types) != Acad::eOk) types.clear();
  return types;
}

}  // namespace

CDlgDrawPipe::CDlgDrawPipe(CWnd* pParent) : CAcUiDialog(IDD_DRAW_PIPE, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawPipe::OnLButtonDownMessage);
}

void CDlgDrawPipe::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  // There is no CBS_SORT here, so the linetype list keeps the order in which FillLinetypes adds
  // the names.
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD_DRAW_PIPE;
  t.caption = L"管线绘制";
  t.cx = 345;
  t.cy = 49;
  t.controls = {
      {0xffff, ControlKind::Static, L"线宽:", kChild, 7, 10, 22, 10},
      {IDC_PIPE_WIDTH, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 30, 8, 50, 12},
      {0xffff, ControlKind::Static, L"颜色:", kChild, 88, 10, 22, 10},
      {IDC_PIPE_COLOR, ControlKind::ComboBox, L"", kList | CBS_OWNERDRAWFIXED, 111, 8, 80, 120},
      {0xffff, ControlKind::Static, L"线型:", kChild, 199, 10, 22, 10},
      {IDC_PIPE_LINETYPE, ControlKind::ComboBox, L"", kList, 222, 8, 116, 120},
      {IDOK, ControlKind::PushButton, L"绘制", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 226, 28, 50, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 288, 28, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawPipe::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PIPE_WIDTH, m_editWidth);
  DDX_Control(pDX, IDC_PIPE_COLOR, m_comboColor);
  DDX_Control(pDX, IDC_PIPE_LINETYPE, m_comboLinetype);
}

LRESULT CDlgDrawPipe::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgDrawPipe::OnInitDialog() {
  // The base call comes first because it runs DoDataExchange, which ties the members to their
  // controls; values set earlier would have no window to go to.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = TarvoSoftData();
  m_editWidth.SetValue(settings.pipeWidth);
  // A colour that the list does not offer yet is first added to its recent colours, and then the
  // selection is tried again.
  if (!m_comboColor.SetColor(settings.pipeColor)) {
    m_comboColor.AddColorToMRU(settings.pipeColor);
    m_comboColor.SetColor(settings.pipeColor);
  }
  FillLinetypes();
  // A stored linetype that the list lacks gets an entry of its own, so the dialog still shows it
  // and OnOK can store it again.
  if (m_comboLinetype.SelectString(-1, settings.pipeLinetype) < 0)
    m_comboLinetype.SetCurSel(m_comboLinetype.AddString(settings.pipeLinetype));
  CenterWindow(GetParent());
  return TRUE;
}

void CDlgDrawPipe::FillLinetypes() {
  m_comboLinetype.ResetContent();
  // The names gathered so far serve as the filter: the drawing's linetypes go in first, then each
  // file adds just the names not found yet. A linetype in both files is therefore listed once.
  CStringArray names;
  ArxEntity::Arx_GetCLTNameArr(names);
  for (const wchar_t* file : {L"acad.lin", L"acadiso.lin"})
    for (const gi::Linetype& type : FileLinetypes(file))
      if (ArkFind::Arx_FindstrInstrArr(type.name.c_str(), names) < 0) names.Add(type.name.c_str());
  for (INT_PTR i = 0; i < names.GetSize(); ++i) m_comboLinetype.AddString(names[i]);
}

void CDlgDrawPipe::OnOK() {
  CDocData& settings = TarvoSoftData();
  // The number is parsed from the raw text: "-50" gives 50, and a box without a leading number
  // gives 0.
  CString width;
  m_editWidth.GetWindowText(width);
  // A polyline has no negative width: the width is taken as its size.
  settings.pipeWidth = std::fabs(std::wcstod(width.GetString(), nullptr));
  m_comboColor.GetColor(settings.pipeColor);
  m_comboLinetype.GetWindowText(settings.pipeLinetype);
  EndDialog(IDOK);
}
