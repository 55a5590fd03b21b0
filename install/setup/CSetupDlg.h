#pragma once
// CSetupDlg: the installer's borderless frame. Its start runs the whole
// wizard: the checks for another installer and for an existing install, then
// the six pages in turn, while the frame's background shows the slideshow.
#include <memory>
#include <string>
#include <vector>

#include "slideshow.h"
#include "ui/desktop_windows.h"
#include "ui/dialog.h"

class CSetupDlg : public CDialog {
 public:
  explicit CSetupDlg(CWnd* parent = nullptr);
  static void AddTemplate(HINSTANCE module);
  BOOL OnInitDialog() override;

  // The pages in turn, from the welcome page, until one ends the wizard.
  void RunWizard();

  // What the frame shows behind the pages since its last erase.
  const SlideshowFrame& background() const { return m_background; }

  int m_nAgree = 0;
  std::string m_sourceFolder;  // the folder of the running program, no trailing backslash
  std::string m_destination;
  int m_nInstallType = 2;
  UINT m_nInterval = 5000;
  std::size_t m_nPicture = 0;
  std::vector<std::string> m_pictures;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

 private:
  // Runs page n and answers its result, with the frame's values copied in and back.
  int runPage(int n);
  void eraseBackground();

  // The frame's title on the desktop while its pages are shown.
  std::unique_ptr<KorvelDesktopWindow> m_shown;
  SlideshowFrame m_background;
};
