/*
 * Runs the choice of a release from one table, which supplies the radio buttons, their commands,
 * the registry search and the shortcut name. Entry i holds choice i + 1, and the index arithmetic
 * depends on that order. Opening the dialog disables missing releases and may move the choice on;
 * clicks change it, and starting stores it before the shortcut is checked and opened.
 */
#include "CKORVELDlg.h"

#include "CKORVELApp.h"
#include "acad_releases.h"
#include "product.h"
#include "reg_helpers.h"
#include "rx/text_codec.h"
#include "shell_open.h"
#include "ui/ddx.h"
#include "ui/message_box.h"
#include "win/files.h"

// The radio ids skip 1005 and 1006, which belong to the start button and the check box, so an id
// must be looked up here and not computed from the choice.
const std::array<LauncherRelease, 11>& launcherReleases() {
  static const std::array<LauncherRelease, 11> releases{{
      {1, 1001, L"for AutoCAD 2004", "R16.0", 2004},
      {2, 1002, L"for AutoCAD 2005", "R16.1", 2005},
      {3, 1003, L"for AutoCAD 2006", "R16.2", 2006},
      {4, 1004, L"for AutoCAD 2007", "R17.0", 2007},
      {5, 1007, L"for AutoCAD 2008", "R17.1", 2008},
      {6, 1008, L"for AutoCAD 2009", "R17.2", 2009},
      {7, 1009, L"for AutoCAD 2010", "R18.0", 2010},
      {8, 1010, L"for AutoCAD 2011", "R18.1", 2011},
      {9, 1011, L"for AutoCAD 2012", "R18.2", 2012},
      {10, 1012, L"for AutoCAD 2013", "R19.0", 2013},
      {11, 1013, L"for AutoCAD 2014", "R19.1", 2014},
  }};
  return releases;
}

std::string launcherShortcut(int choice) {
  const auto& releases = launcherReleases();
  // Choices count from 1 and entries from 0: choice 9 reads entry 8, year 2012.
  const bool known = choice >= 1 && choice <= static_cast<int>(releases.size());
  return acadShortcutName(releases[known ? static_cast<std::size_t>(choice - 1) : 0].year);
}

CKORVELDlg::CKORVELDlg(CWnd* parent) : CDialog(IDD_KORVEL, parent) {
  // Each range covers a single id; the range form is used because OnSelectRelease needs the
  // clicked id as its argument.
  for (const LauncherRelease& release : launcherReleases())
    MapCommandRange(release.radio, release.radio, &CKORVELDlg::OnSelectRelease);
  MapCommand(IDC_START, &CKORVELDlg::OnStart);
}

void CKORVELDlg::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_KORVEL;
  t.caption = L"园林景观设计软件 选择平台-www.brenmoor.com";
  t.cx = 253;
  t.cy = 97;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  t.controls.push_back({0xffff, ControlKind::Picture, L"", kChild | SS_BITMAP, 7, 7, 60, 70});
  t.controls.push_back({0xffff, ControlKind::Static, L"Brenmoor", kChild | WS_DISABLED, 7, 82, 60, 9});
  int row = 0;
  for (const LauncherRelease& release : launcherReleases()) {
    // Six rows go into the left column and the other five into the right: row 7 lands at x 164, y
    // 7 + 1 * 12 = 19.
    const bool left = row < 6;
    // WS_GROUP on every button makes each a group of its own, so the system does not uncheck the
    // others; OnSelectRelease does that.
    t.controls.push_back({static_cast<int>(release.radio), ControlKind::RadioButton, release.text,
                          kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, left ? 74 : 164, 7 + (left ? row : row - 6) * 12,
                          84, 10});
    ++row;
  }
  t.controls.push_back({static_cast<int>(IDC_ALWAYS), ControlKind::CheckBox, L"始终以该平台启动",
                        kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 74, 80, 90, 10});
  t.controls.push_back({static_cast<int>(IDC_START), ControlKind::PushButton, L"进入 KORVEL 6.0",
                        kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 170, 77, 76, 14});
  korvelAddDialogTemplate(module, std::move(t));
}

void CKORVELDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (std::size_t i = 0; i < m_radios.size(); ++i)
    DDX_Control(dx, static_cast<int>(launcherReleases()[i].radio), m_radios[i]);
  DDX_Control(dx, IDC_ALWAYS, m_always);
}

BOOL CKORVELDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_installFolder = CKORVELApp::TrimmedText(m_installFolder);
  if (m_installFolder.empty()) m_installFolder = CKORVELApp::ReadInstallFolder();
  // A remembered release that is missing passes the choice on to the next one.
  const auto& releases = launcherReleases();
  for (std::size_t i = 0; i < releases.size(); ++i) {
    // Every release of the launcher's table must also be in the AutoCAD table, as findAcadRelease
    // gives null for an unknown one.
    const AcadRelease& release = *findAcadRelease(releases[i].release);
    std::string folder;
    if (FindAutoCADRelease(release, "", folder) || FindAutoCADRelease(release, kWow64Prefix, folder)) continue;
    m_radios[i].EnableWindow(FALSE);
    // Going upwards lets one pass follow a row of missing releases: a missing 8 becomes 9, which
    // the next round tests in turn. A missing 11 has no successor and gives -1.
    if (m_nChoice == releases[i].choice) m_nChoice = i + 1 < releases.size() ? m_nChoice + 1 : -1;
  }
  const bool known = m_nChoice >= 1 && m_nChoice <= static_cast<int>(releases.size());
  // With no valid choice 2004's button is checked, but m_nChoice keeps its 0 or -1 until a click
  // changes it.
  m_radios[known ? static_cast<std::size_t>(m_nChoice - 1) : 0].SetCheck(BST_CHECKED);
  CenterWindow();
  return TRUE;
}

void CKORVELDlg::OnSelectRelease(UINT radio) {
  for (std::size_t i = 0; i < m_radios.size(); ++i) {
    if (launcherReleases()[i].radio != radio) continue;
    if (m_radios[i].GetCheck() != BST_CHECKED) return;
    for (std::size_t k = 0; k < m_radios.size(); ++k)
      if (k != i) m_radios[k].SetCheck(BST_UNCHECKED);
    m_nChoice = launcherReleases()[i].choice;
  }
}

void CKORVELDlg::OnStart() {
  // The choice is stored even when its shortcut turns out to be missing, whereas "always" is
  // written only after that check has passed.
  RegWriteMachineString(kProductKey, "KORVELforCADVer", std::to_string(m_nChoice));
  const std::string name = launcherShortcut(m_nChoice);
  if (!PathFileExistsW(korvelFromGbk(m_installFolder + name).c_str())) {
    korvelMessageBox(this, L"请选择其它版本!", L"AutoCAD该版本不存在", MB_OK);
    return;
  }
  if (m_always.GetCheck() == BST_CHECKED) RegWriteMachineString(kProductKey, "AlwaysforCADVer", "1");
  EndDialog(IDOK);
  ShellOpenMaximised(nullptr, korvelFromGbk(name), korvelFromGbk(m_installFolder));
}
