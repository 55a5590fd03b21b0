/*
 * Runs the whole installer from the frame's OnInitDialog: the checks, the starting values, then
 * RunWizard, which shows one modal page after another. The frame's members carry the user's
 * choices between pages, since each page object lives only for one showing. A timer moves the
 * slideshow on, and eraseBackground works out the picture behind the pages.
 */
#include "CSetupDlg.h"

#include "CDlgCompactPage.h"
#include "CDlgFinishPage.h"
#include "CDlgInstallPage.h"
#include "CDlgIntroPage.h"
#include "CDlgPathPage.h"
#include "CDlgTypePage.h"
#include "paint_messages.h"
#include "product.h"
#include "reg_helpers.h"
#include "rx/text_codec.h"
#include "ui/message_box.h"
#include "win/module.h"

namespace {

constexpr UINT_PTR kPictureTimer = 355;
const std::string kDefaultDestination = "C:\\Program Files\\Brenmoor\\KORVEL\\";

// The page's value goes in before it runs and comes back after.
template <class Page, class Value>
int runWithValue(CWnd* frame, Value& value, Value Page::*field) {
  Page page(frame);
  page.*field = value;
  const int result = static_cast<int>(page.DoModal());
  // The value comes back whatever the result, so what a page left in its field also survives Back
  // or a declined Cancel.
  value = page.*field;
  return result;
}

}  // namespace

CSetupDlg::CSetupDlg(CWnd* parent) : CDialog(IDD_SETUP_FRAME, parent) {}

void CSetupDlg::AddTemplate(HINSTANCE module) {
  DialogTemplate t;
  t.id = IDD_SETUP_FRAME;
  t.cx = 320;
  t.cy = 202;
  t.style = WS_POPUP | WS_VISIBLE;
  korvelAddDialogTemplate(module, std::move(t));
}

BOOL CSetupDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // This comes before the frame takes the same caption below, or the check could find this very
  // installer.
  if (korvelDesktopHasWindow(kWizardCaption)) {
    PostMessage(WM_CLOSE);
    korvelMessageBox(this, L"KORVEL正在安装中...", L"警告", MB_OK);
    return FALSE;
  }
  wchar_t program[1024] = {};
  GetModuleFileNameW(nullptr, program, 1024);
  const std::string path = korvelToGbk(program);
  // D:\disk\setup.exe gives D:\disk; a path without a separator gives an empty folder.
  m_sourceFolder = path.substr(0, path.find_last_of("\\/") == std::string::npos ? 0 : path.find_last_of("\\/"));
  m_pictures = SlideshowPictures(m_sourceFolder + "\\" + korvelToGbk(L"安装界面") + "\\");

  std::string installed;
  // The question appears only when an install path could be read. Any answer but Yes closes the
  // frame before a page is shown.
  if (RegReadMachineString(kProductKey, "installPath", installed) &&
      korvelMessageBox(this, L"已经安装了本软件!\n是否重新安装?", L"警告", MB_YESNO | MB_ICONQUESTION) != IDYES) {
    PostMessage(WM_CLOSE);
    return FALSE;
  }
  SetWindowText(kWizardCaption);
  m_shown = std::make_unique<KorvelDesktopWindow>(kWizardCaption);
  m_nAgree = 0;
  m_nInstallType = 2;
  m_destination = kDefaultDestination;
  ShowWindow(SW_SHOWMAXIMIZED);
  SetTimer(kPictureTimer, m_nInterval);
  // The first timer message comes only after m_nInterval (5000 ms by default), so the first
  // picture is set up here.
  eraseBackground();
  RunWizard();
  m_shown.reset();
  // Posted rather than sent: the frame is still inside its own start, and the close waits in the
  // queue.
  PostMessage(WM_CLOSE);
  return TRUE;
}

void CSetupDlg::RunWizard() {
  int n = 0;
  // Next on page 5 makes n 6 and Back on page 0 would make it -1; either ends the loop.
  while (n >= 0 && n <= 5) {
    const int result = runPage(n);
    if (result == IDCANCEL) {
      // Declining to leave keeps n unchanged, so the same page is built and shown again.
      if (korvelMessageBox(this, L"真要退出安装程序吗?", kWizardCaption, MB_YESNO | MB_ICONQUESTION) == IDYES) return;
    } else if (result == kWizardBack) {
      --n;
    } else if (result == kWizardNext) {
      ++n;
    } else if (result == kWizardEnd) {
      return;
    }
  }
}

int CSetupDlg::runPage(int n) {
  switch (n) {
    case 0: {
      CDlgIntroPage page(this);
      return static_cast<int>(page.DoModal());
    }
    case 1:
      return runWithValue(this, m_nAgree, &CDlgCompactPage::m_nAgree);
    case 2:
      return runWithValue(this, m_destination, &CDlgPathPage::m_destination);
    case 3:
      return runWithValue(this, m_nInstallType, &CDlgTypePage::m_nInstallType);
    case 4: {
      CDlgInstallPage page(this);
      page.m_sourceFolder = m_sourceFolder;
      page.m_destinationFolder = m_destination;
      page.m_nInstallType = m_nInstallType;
      const int result = static_cast<int>(page.DoModal());
      // Only the source folder is taken back from this page, so a change made to it there holds if
      // the page runs again.
      m_sourceFolder = page.m_sourceFolder;
      return result;
    }
    default: {
      CDlgFinishPage page(this);
      page.m_destination = m_destination;
      return static_cast<int>(page.DoModal());
    }
  }
}

void CSetupDlg::OnTimer(UINT_PTR id) {
  if (id != kPictureTimer) return CDialog::OnTimer(id);
  // The count may step past the last picture; eraseBackground wraps it. With three pictures it
  // goes 0, 1, 2, then 3 becomes 0.
  ++m_nPicture;
  Invalidate();
  eraseBackground();
}

void CSetupDlg::OnDestroy() { KillTimer(kPictureTimer); }

LRESULT CSetupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_ERASEBKGND) return CDialog::WindowProc(message, wParam, lParam);
  eraseBackground();
  // A nonzero answer tells Windows that the background is erased.
  return 1;
}

void CSetupDlg::eraseBackground() {
  // Reset first, so that with no pictures nothing of the last frame remains. A picture whose size
  // can't be read keeps the default target.
  m_background = SlideshowFrame{};
  if (m_pictures.empty()) return;
  if (m_nPicture >= m_pictures.size()) m_nPicture = 0;
  m_background.picture = m_pictures[m_nPicture];
  if (const auto size = JpegSize(m_background.picture))
    m_background.target = SlideshowTarget(size->first, size->second);
}
