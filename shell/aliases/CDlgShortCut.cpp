/*
 * Lets the user edit the aliases of one module and keeps the catalogue and acad.pgp in step.
 * OnInitDialog opens the catalogue and loads all aliases for the duplicate check; OnModuleChanged
 * then reads the chosen module's rows into the grid and keeps their ids and commands in m_shownIds
 * and m_shownCommands, where index i - 1 belongs to grid row i. OnOK checks the grid, writes the
 * file, then the catalogue, and puts the file back if the catalogue refuses. OnCancel makes the
 * host reload its aliases after a successful apply.
 */
#include "shell/aliases/CDlgShortCut.h"

#include <optional>

#include "base/ArkFind.h"
#include "common/command_echo.h"
#include "common/dialog_frame.h"
#include "common/install_path.h"
#include "shell/aliases/AliasFile.h"
#include "shell/aliases/AutoCADAliases.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/message_box.h"
#include "ui/window_styles.h"

namespace {

// The names serve as the value looked up in the catalogue's 功能模块 column and as the module name in
// the section's marker lines, so a renamed entry would no longer find its rows or its section. The
// empty first entry stands for no module: it clears the grid, and OnOK does nothing for it.
constexpr const wchar_t* kModules[] = {L"",   L"系统", L"道路", L"绿化", L"园林", L"地块",  L"建筑",
                                       L"三维", L"竖向", L"标注", L"工具", L"指标", L"做法图", L"图库中心"};

// Works on its own copy, so the text in the grid keeps its blanks.
CString Trimmed(CString text) {
  text.Trim();
  return text;
}

}  // namespace

CDlgShortCut::CDlgShortCut(CWnd* pParent) : CResizableDialog(IDD, pParent) {
  MapControl(CBN_SELCHANGE, IDC_MODULE, &CDlgShortCut::OnModuleChanged);
  MapMessage(WM_LBUTTONDOWN, &CDlgShortCut::OnLButtonDownMessage);
}

void CDlgShortCut::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"热键自定义";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;
  t.cx = 176;
  t.cy = 248;
  t.fontName = L"宋体";
  t.fontSize = 9;
  t.controls = {
      {0xffff, ControlKind::Static, L"功能模块:", kChild, 15, 8, 37, 10},
      {IDC_MODULE, ControlKind::ComboBox, L"", kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 57, 6, 102, 121,
       {std::begin(kModules), std::end(kModules)}},
      {IDC_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 8, 25, 160, 200, {}, L"MFCGridCtrl"},
      {IDOK, ControlKind::PushButton, L"设置", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 7, 231, 58, 14},
      {IDCANCEL, ControlKind::PushButton, L"退出", kChild | WS_TABSTOP, 108, 231, 58, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgShortCut::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MODULE, m_cmbModule);
  DDX_Control(pDX, IDC_GRID, m_grid);
}

LRESULT CDlgShortCut::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgShortCut::OnInitDialog() {
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  GetInstallPath(m_installPath);
  if (!m_database.OpenMdb(m_installPath + kShortCutCatalogue)) {
    // A catalogue that is missing, damaged or locked has been named already.
    if (!m_database.IsUnreadable()) korvelMessageBox(this, L"找不到命令行数据库!", L"热键自定义", MB_OK | MB_ICONWARNING);
    // Posted rather than sent, so that the close is handled after this method has returned and not
    // in the middle of the setup.
    PostMessage(WM_CLOSE);
    return FALSE;
  }
  if (!ReadAllRows()) {
    PostMessage(WM_CLOSE);
    return FALSE;
  }
  GetAutoCADAliases(m_builtInAliases);
  ResetGrid();
  AddAnchor(IDC_GRID, TOP_LEFT, BOTTOM_RIGHT);
  AddAnchor(IDC_MODULE, TOP_LEFT, TOP_RIGHT);
  AddAnchor(IDCANCEL, BOTTOM_RIGHT);
  AddAnchor(IDOK, BOTTOM_LEFT);
  CenterWindow(GetParent());
  return TRUE;
}

int CDlgShortCut::ReadAllRows() {
  // Both lists come from the same pass over the table, so m_allAliases[k] is the alias of
  // m_allCommands[k]; FindRefusedRow depends on that.
  return m_database.ReadTwoColumns(CShortCutDatabase::AllRows(), L"ShortCutID", m_allAliases, L"命令ID", m_allCommands);
}

void CDlgShortCut::ResetGrid() {
  m_grid.DeleteAllItems();
  m_grid.SetTextColor(RGB(0, 0, 255));
  m_grid.SetTextBkColor(RGB(255, 255, 255));
  m_grid.SetBkColor(RGB(0, 128, 128));
}

void CDlgShortCut::OnModuleChanged() {
  // The ids and commands of the module shown before must go first: OnOK would otherwise store the
  // grid's aliases under the wrong rows.
  m_shownIds.RemoveAll();
  m_shownCommands.RemoveAll();
  CString module;
  m_cmbModule.GetWindowText(module);
  module.Trim();
  if (module.IsEmpty()) {
    ResetGrid();
    m_grid.SetRowCount(1);
    return;
  }
  CStringArray names;
  CStringArray aliases;
  if (!m_database.ReadFourColumns(CShortCutDatabase::ModuleRows(module), L"命令名称", names, L"ShortCutID", aliases,
                                  L"ID", m_shownIds, L"命令ID", m_shownCommands)) {
    // The grid must not show another module's rows while the rows read belong to none.
    ResetGrid();
    return;
  }
  FillGrid(names, aliases);
}

void CDlgShortCut::FillGrid(const CStringArray& names, const CStringArray& aliases) {
  ResetGrid();
  m_grid.SetEditable(TRUE);
  const int rows = static_cast<int>(names.GetSize());
  // Row 0 is the header, so 3 commands make 4 grid rows and names[0] stands in row 1.
  m_grid.SetRowCount(rows + 1);
  m_grid.SetColumnCount(2);
  m_grid.SetFixedRowCount(1);
  // The names sit in the fixed column, which the grid does not let the user edit; only the aliases
  // can be typed over.
  m_grid.SetFixedColumnCount(1);
  m_grid.SetColumnWidth(0, 80);
  m_grid.SetColumnWidth(1, 100);
  m_grid.SetItemText(0, 0, L"命令名称");
  m_grid.SetItemText(0, 1, L"快捷字符串");
  for (int r = 0; r <= rows; ++r) m_grid.SetRowHeight(r, 20);
  for (int i = 1; i <= rows; ++i) {
    m_grid.SetItemText(i, 0, names[i - 1]);
    m_grid.SetItemText(i, 1, i - 1 < aliases.GetSize() ? aliases[i - 1] : CString());
  }
}

// Goes through the rows from the top and stops at the first refusal, so one message is shown per
// apply. Returning 0 for "none" works because row 0 is the header. Rows with an empty alias pass,
// as that is how an alias is removed.
int CDlgShortCut::FindRefusedRow(const AliasFileText& file) {
  for (int i = 1; i < m_grid.GetRowCount(); ++i) {
    const CString alias = Trimmed(m_grid.GetItemText(i, 1));
    if (alias.IsEmpty()) continue;
    const CString name = m_grid.GetItemText(i, 0);
    // A row without a command gets an empty one, which IsWellFormedAlias refuses below.
    const CString command = i - 1 < m_shownCommands.GetSize() ? m_shownCommands[i - 1] : CString();
    CString message;
    if (!IsWellFormedAlias(alias)) {
      message.Format(L"<<%s>>快捷字符串不能含有空格、逗号、分号或星号!", name.GetString());
    } else if (!file.CanHold(alias)) {
      message.Format(L"<<%s>>快捷字符串含有命令别名文件acad.pgp的编码不能表示的字符!", name.GetString());
    } else if (!IsWellFormedAlias(command) || !file.CanHold(command)) {
      // The command comes from the catalogue: one that would not stay on its own line is never written.
      message.Format(L"<<%s>>的命令名不能写入命令别名文件acad.pgp!", name.GetString());
    } else {
      // Taken when stored for another command: the same command listed under two modules may share its alias.
      const long stored = ArkFind::Arx_FindstrInstrArr(alias, m_allAliases);
      // The comparison is with the aliases as last stored, not with the grid. If ZC is stored for
      // one command, another can take it only after an apply has freed it, even when both changes
      // are typed together.
      bool taken = stored >= 0 && stored < m_allCommands.GetSize() && m_allCommands[stored].CompareNoCase(command) != 0;
      taken = taken || ArkFind::Arx_FindstrInstrArr(alias, m_builtInAliases) >= 0;
      // Two rows given one alias in the same apply would both be written.
      for (int j = 1; j < i && !taken; ++j) taken = Trimmed(m_grid.GetItemText(j, 1)).CompareNoCase(alias) == 0;
      // Only earlier rows are compared, so when rows 2 and 5 both hold ZC, row 5 is the one
      // refused. Case is ignored: zc and ZC are the same alias.
      if (!taken) continue;
      message.Format(L"<<%s>>命令重复!", name.GetString());
    }
    // The cell is focused before the message box opens, so the user sees which row is meant.
    m_grid.SetFocusCell(i, 1);
    Warn(message);
    return i;
  }
  return 0;
}

void CDlgShortCut::OnOK() {
  if (m_grid.GetRowCount() <= 1 && m_shownIds.IsEmpty()) return;
  CString module;
  m_cmbModule.GetWindowText(module);
  module.Trim();
  if (module.IsEmpty()) return;
  const CString path = AliasFilePath(m_installPath);
  std::optional<std::string> before;
  AliasFileText file;
  if (!ReadAliasFile(path, before)) return Warn(L"无法读取命令别名文件acad.pgp!");
  // A missing file is parsed as empty bytes, which gives no lines; the section then becomes the
  // whole new file.
  if (!file.Parse(before.value_or(std::string()))) return Warn(L"命令别名文件acad.pgp不是文本文件，不能写入!");
  if (FindRefusedRow(file)) return;
  CStringArray aliases;
  // Empty aliases are added too, so that aliases[k] stays in line with m_shownIds[k] and
  // m_shownCommands[k].
  for (int i = 1; i < m_grid.GetRowCount(); ++i) aliases.Add(Trimmed(m_grid.GetItemText(i, 1)));
  const std::string after = WithSection(file, module, aliases);
  // When the bytes would stay the same, the file is not touched and may even be read-only; the
  // catalogue is still brought up to date.
  const bool changed = after != file.Bytes();
  // The catalogue and the alias file say the same: the file is written first, and put back as it was when the
  // catalogue does not take the aliases.
  if (changed && IsAliasFileReadOnly(path)) return Warn(L"命令别名文件acad.pgp是只读文件，不能写入!");
  if (changed && !WriteAliasFile(path, after)) return Warn(L"无法写入命令别名文件acad.pgp!");
  if (!m_database.SetColumnByIds(CShortCutDatabase::ModuleRows(module), L"ShortCutID", m_shownIds, aliases)) {
    if (changed) RestoreAliasFile(path, before);
    return;
  }
  // Loads the aliases just stored, so that the next apply checks for duplicates against them and
  // not against the old ones.
  ReadAllRows();
  m_bAliasFileWritten = TRUE;
}

std::string CDlgShortCut::WithSection(const AliasFileText& file, const CString& module,
                                      const CStringArray& aliases) const {
  bool anyAlias = false;
  for (INT_PTR i = 0; i < aliases.GetSize(); ++i) anyAlias = anyAlias || !aliases[i].IsEmpty();
  // Without this test, a module that has no aliases would get a section of two bare marker lines.
  // A section already in the file is still rewritten, since its old aliases have to go.
  if (!anyAlias && !file.HasSection(module)) return file.Bytes();
  return file.PutSection(module, BuildAliasSection(module, aliases, m_shownCommands));
}

void CDlgShortCut::Warn(const CString& message) {
  korvelMessageBox(this, message, L"命令设置", MB_OK | MB_ICONWARNING);
}

void CDlgShortCut::OnCancel() {
  // The flag is set only at the end of a complete apply, so closing the dialog without one runs no
  // command in the host.
  if (m_bAliasFileWritten) {
    CmdEchoOff echoOff;
    SysVarScope reinit(L"RE-INIT", 16);
    acedCommand(RTSTR, L"REINIT", 0);
  }
  CResizableDialog::OnCancel();
}
