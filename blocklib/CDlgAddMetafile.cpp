/*
 * Collects a block's name, its DWG file and its slide file. The radio buttons decide what the two
 * browse buttons do: pick an existing file, or make one from the current drawing. In the second
 * case LibraryFileFor turns the name into a path in the library folder, the dialog hides while the
 * user works in the editor, and the path goes into the matching edit box. OnOK copies the boxes
 * into the public members, which the caller may also fill beforehand to edit an existing entry.
 */
#include "blocklib/CDlgAddMetafile.h"

#include <memory>

#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/CArxBlock.h"
#include "blocklib/resource.h"
#include "blocklib/dialog_support.h"
#include "blocklib/library_tree.h"
#include "common/install_path.h"
#include "ed/cmdline.h"
#include "ed/getfile.h"
#include "ed/prompts.h"
#include "ed/printf.h"
#include "ui/ddx.h"
#include "ui/message_box.h"
#include "win/paths.h"

namespace {

// OSMODE is a sum of bits: 1 for endpoint, 2 for midpoint and 512 for nearest make 515.
constexpr int kSnapEndMidNearest = 515;

// Focus plus a full selection lets the user's next keystroke replace the whole text.
void selectAll(CEdit& box) {
  box.SetFocus();
  box.SetSel(0, -1);
}

}  // namespace

CDlgAddMetafile::CDlgAddMetafile(CWnd* pParent) : CAcUiDialog(IDD_ADDMETAFILE, pParent) {
  MapCommand(IDC_BROWSE_DWG, &CDlgAddMetafile::OnBrowseDwg);
  MapCommand(IDC_BROWSE_SLD, &CDlgAddMetafile::OnBrowseSld);
  MapCommand(IDC_SOURCE_FILE, &CDlgAddMetafile::OnSourceFile);
  MapCommand(IDC_SOURCE_DRAWING, &CDlgAddMetafile::OnSourceCurrentDrawing);
  MapMessage(WM_LBUTTONDOWN, &CDlgAddMetafile::OnLButtonDownMessage);
}

void CDlgAddMetafile::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD_ADDMETAFILE;
  t.caption = L"增加图块";
  t.cx = 206;
  t.cy = 118;
  // WS_GROUP on the first radio button ties it to the one after it, so the automatic buttons
  // switch each other off. Labels and frames share the ID 0xffff because no code looks them up.
  t.controls = {
      {0xffff, ControlKind::Static, L"名称:", kChild, 8, 10, 32, 10},
      {IDC_NAME, ControlKind::Edit, L"", kEdit, 44, 8, 154, 13},
      {0xffff, ControlKind::GroupBox, L"图块来源于", kChild | BS_GROUPBOX, 8, 26, 190, 24},
      {IDC_SOURCE_FILE, ControlKind::RadioButton, L"图形文件", kChild | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 20, 36,
       60, 10},
      {IDC_SOURCE_DRAWING, ControlKind::RadioButton, L"当前图", kChild | BS_AUTORADIOBUTTON, 110, 36, 60, 10},
      {0xffff, ControlKind::Static, L"Dwg文件:", kChild, 8, 58, 36, 10},
      {IDC_DWG_FILE, ControlKind::Edit, L"", kEdit, 44, 56, 134, 13},
      {IDC_BROWSE_DWG, ControlKind::PushButton, L"...", kChild | WS_TABSTOP, 180, 56, 18, 13},
      {0xffff, ControlKind::Static, L"Sld文件:", kChild, 8, 76, 36, 10},
      {IDC_SLD_FILE, ControlKind::Edit, L"", kEdit, 44, 74, 134, 13},
      {IDC_BROWSE_SLD, ControlKind::PushButton, L"...", kChild | WS_TABSTOP, 180, 74, 18, 13},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 44, 96, 50, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 112, 96, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgAddMetafile::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BROWSE_SLD, m_btnBrowseSld);
  DDX_Control(pDX, IDC_BROWSE_DWG, m_btnBrowseDwg);
  DDX_Control(pDX, IDC_NAME, m_editName);
  DDX_Control(pDX, IDC_SLD_FILE, m_editSld);
  DDX_Control(pDX, IDC_DWG_FILE, m_editDwg);
}

LRESULT CDlgAddMetafile::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgAddMetafile::OnInitDialog() {
  // The base class has to run first: its data exchange attaches the edit members to their
  // controls, and the lines below use them.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  // The first two arguments are an ID range, so the two radio IDs must stay in this order with no
  // other control's ID between them. Starting on the file source matches the "..." captions of the
  // template.
  CheckRadioButton(IDC_SOURCE_FILE, IDC_SOURCE_DRAWING, IDC_SOURCE_FILE);
  // An empty name means a new entry: it gets a default that is selected for overtyping. A given
  // name is shown unselected.
  if (m_strName.IsEmpty()) {
    m_editName.SetWindowText(L"图块1");
    selectAll(m_editName);
  } else {
    m_editName.SetWindowText(m_strName);
  }
  if (m_nMode == 2) SetWindowText(L"修改图块");
  m_editDwg.SetWindowText(m_strDwgPath);
  m_editSld.SetWindowText(m_strSldPath);
  return TRUE;
}

// The members are overwritten as the checks proceed, so their values count only once the dialog
// has ended with IDOK.
void CDlgAddMetafile::OnOK() {
  m_strName = WindowTextOf(m_editName);
  if (m_strName.IsEmpty()) return;
  m_strDwgPath = WindowTextOf(m_editDwg);
  CString upper = m_strDwgPath;
  upper.MakeUpper();
  // The test runs on an upper-case copy, so "oak.dwg" passes and the stored path keeps its own
  // spelling. A path without the extension is refused and selected for correction.
  if (m_strDwgPath.IsEmpty() || upper.Find(L".DWG") < 0) {
    selectAll(m_editDwg);
    return;
  }
  // The slide path is taken unchecked, so a block can be accepted without a slide.
  m_strSldPath = WindowTextOf(m_editSld);
  EndDialog(IDOK);
}

// Only the captions change here; the browse handlers read the radio button themselves when
// pressed.
void CDlgAddMetafile::OnSourceFile() {
  m_btnBrowseDwg.SetWindowText(L"...");
  m_btnBrowseSld.SetWindowText(L"...");
}

void CDlgAddMetafile::OnSourceCurrentDrawing() {
  m_btnBrowseDwg.SetWindowText(L"<<");
  m_btnBrowseSld.SetWindowText(L"<<");
}

void CDlgAddMetafile::Browse(CEdit& box, const wchar_t* title, const wchar_t* extension) {
  CString start = WindowTextOf(box);
  // An empty box starts the file dialog in the install folder; otherwise it starts from the path
  // already there.
  if (start.IsEmpty()) GetInstallPath(start);
  // The resbuf owns the string that the file dialog stores in it. The deleter releases both on
  // every way out, so the text must be copied into the box before this goes out of scope.
  std::unique_ptr<resbuf, int (*)(resbuf*)> chosen(acutNewRb(RTSTR), acutRelRb);
  // Cancelling leaves the box as it was.
  if (acedGetFileD(title, start, extension, 0, chosen.get()) == RTNORM && chosen->resval.rstring)
    box.SetWindowText(chosen->resval.rstring);
}

void CDlgAddMetafile::OnBrowseDwg() {
  if (IsDlgButtonChecked(IDC_SOURCE_FILE))
    Browse(m_editDwg, L"选择dwg文件", L"dwg");
  else
    MakeDwgFromCurrentDrawing();
}

void CDlgAddMetafile::OnBrowseSld() {
  if (IsDlgButtonChecked(IDC_SOURCE_FILE))
    Browse(m_editSld, L"选择幻灯片文件", L"sld");
  else
    MakeSldFromCurrentDrawing();
}

// Builds the full path for a file named after the block, or gives an empty string when the name is
// refused. The extension must be passed in upper case, because it is compared with an upper-case
// copy of the name.
CString CDlgAddMetafile::LibraryFileFor(const wchar_t* extension) {
  const CString name = WindowTextOf(m_editName);
  // The name becomes a file of the library folder: it may not lead out of it.
  const bool plain = !name.IsEmpty() && name.FindOneOf(L"\\/") < 0 && korvelNameStaysInside(name.GetString());
  if (!plain) {
    // An empty name only gets the focus back; the message is kept for names that contain a path.
    if (!name.IsEmpty()) MessageBox(L"图块名称不能含有路径!", L"增加图块", MB_OK);
    m_editName.SetFocus();
    return CString();
  }
  CString install;
  GetInstallPath(install);
  // No separator is added after the install path, so GetInstallPath has to supply one that ends in
  // a backslash.
  CString path = install + L"图库\\" + name;
  CString upper = name;
  upper.MakeUpper();
  // With ".DWG", the name "oak" becomes "oak.DWG", while "oak.dwg" is left alone.
  if (upper.Find(extension) < 0) path += extension;
  return path;
}

void CDlgAddMetafile::MakeDwgFromCurrentDrawing() {
  const CString path = LibraryFileFor(L".DWG");
  // Tested before hiding, so a refused name leaves the dialog in view with the focus on the name
  // box.
  if (path.IsEmpty()) return;
  HideForEditor(*this);
  AcArray<AcDbObjectId> ids;
  // An empty or cancelled selection skips the export but still reaches BackFromEditor, which must
  // follow every HideForEditor.
  if (ArxSelectEntity::Arx_SelectEntity(ids) && ids.length() > 0) {
    int osmode = 0;
    // The user's snap setting is saved, replaced for this one prompt and put back straight after
    // it, whether or not a point was picked.
    ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode);
    ArxSystemVar::Arx_setSysVar(L"OSMODE", kSnapEndMidNearest);
    ads_point picked = {0, 0, 0};
    // Without a picked point the origin serves as the base point.
    AcGePoint3d base(0, 0, 0);
    if (acedGetPoint(nullptr, L"\n指定基准点:", picked) == RTNORM) base.set(picked[0], picked[1], picked[2]);
    ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
    // The box changes only when the export reports success, so it doesn't point to a file that
    // wasn't written.
    if (CArxBlock::Arx_WBlock(path, base, ids)) m_editDwg.SetWindowText(path);
  }
  BackFromEditor(*this);
}

void CDlgAddMetafile::MakeSldFromCurrentDrawing() {
  const CString path = LibraryFileFor(L".SLD");
  if (path.IsEmpty()) return;
  HideForEditor(*this);
  acutPrintf(L"\n确定幻灯片显示范围:");
  ads_point first, second;
  // The second prompt runs only after the first succeeds, because the corner is dragged from that
  // point. Cancelling either skips the slide.
  if (acedGetPoint(nullptr, L"\n指定左上角:", first) == RTNORM &&
      acedGetCorner(first, L"\n指定右下角:", second) == RTNORM) {
    int echo = 0;
    // Command echo is turned off for the three commands and then restored to the user's value.
    ArxSystemVar::Arx_getSysVar(L"CMDECHO", echo);
    ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0);
    // MSLIDE captures the current view, so the window zoom has to come before it and the zoom to
    // the previous view after it. Each argument list ends with 0, which tells acedCommand where to
    // stop.
    acedCommand(RTSTR, L"ZOOM", RTSTR, L"W", RT3DPOINT, first, RT3DPOINT, second, 0);
    acedCommand(RTSTR, L"MSlide", RTSTR, path.GetString(), 0);
    acedCommand(RTSTR, L"ZOOM", RTSTR, L"P", 0);
    ArxSystemVar::Arx_setSysVar(L"CMDECHO", echo);
    m_editSld.SetWindowText(path);
  }
  BackFromEditor(*this);
}
