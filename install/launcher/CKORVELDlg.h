#pragma once
// CKORVELDlg: the launcher's dialog. The user picks one of the AutoCAD
// releases 2004 to 2014 found on the machine and starts it through the
// release's shortcut in the install folder; the choice is remembered, and
// "始终以该平台启动" skips the dialog from then on.
#include <array>
#include <string>

#include "ui/button.h"
#include "ui/dialog.h"

constexpr UINT IDD_KORVEL = 102;
constexpr UINT IDC_START = 1005;
constexpr UINT IDC_ALWAYS = 1006;

struct LauncherRelease {
  int choice;           // 1 to 11, as "KORVELforCADVer" keeps it
  UINT radio;           // the radio button's id
  const wchar_t* text;  // "for AutoCAD 2004"
  const char* release;  // "R16.0"
  int year;             // names the shortcut "KORVELfor2004.LNK"
};

// The eleven releases the launcher offers, 2004 first.
const std::array<LauncherRelease, 11>& launcherReleases();
// The shortcut of a choice; any number outside 1 to 11 gives 2004's.
std::string launcherShortcut(int choice);

class CKORVELDlg : public CDialog {
 public:
  explicit CKORVELDlg(CWnd* parent = nullptr);
  static void AddTemplate(HINSTANCE module);
  BOOL OnInitDialog() override;
  void OnSelectRelease(UINT radio);
  void OnStart();

  int m_nChoice = 1;
  std::string m_installFolder;  // GBK, with a trailing backslash

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  std::array<CButton, 11> m_radios;
  CButton m_always;
};
