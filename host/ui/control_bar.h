#pragma once
// Control bars: windows that dock at an edge of the main frame (a tool bar with buttons). Headless, a bar is a
// window whose docking side and visibility are kept, and a script acts on its controls with the same "@"
// lines as on a dialog's, while no dialog is open (korvelControlBarAction).
#include <string>

#include "ui/wnd.h"

// The sides a bar may dock at, and the dock bars of the frame's edges.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
constexpr UINT AFX_IDW_DOCKBAR_FLOAT = 0xE81F;

struct CCreateContext;
struct CREATESTRUCT;
using LPCREATESTRUCT = CREATESTRUCT*;
struct KorvelCursor;
struct KorvelBrush;
using HCURSOR = KorvelCursor*;
using HBRUSH = KorvelBrush*;

class CControlBar : public CWnd {
 public:
  CControlBar();
  ~CControlBar() override;
  // The sides (CBRS_ALIGN_*) the bar may dock at; none until enabled.
  void EnableDocking(DWORD dockStyle) { dockStyle_ = dockStyle & CBRS_ALIGN_ANY; }
  DWORD GetEnabledAlignment() const { return dockStyle_; }
  // The side the bar is docked at (a CBRS_ALIGN_* bit); 0 while it floats.
  DWORD korvelDockedSide() const { return dockedSide_; }
  // Docks at the side when the bar may dock there; false otherwise.
  bool korvelDock(DWORD side);

 private:
  DWORD dockStyle_ = 0;
  DWORD dockedSide_ = 0;
};

// The main frame: it shows, hides and docks control bars.
class CFrameWnd : public CWnd {
 public:
  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
  // Docks the bar at the edge of the dock bar id (AFX_IDW_DOCKBAR_*); a side the bar does not allow is refused.
  void DockControlBar(CControlBar* bar, UINT dockBarId = 0, LPCRECT rect = nullptr);
};

// The CAD host's dockable bar: created as a child of the frame, docked by side.
class CAdUiDockControlBar : public CControlBar {
 public:
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      CCreateContext* context);
  using CControlBar::Create;
  // Docks at the side (CBRS_ALIGN_*).
  void DockControlBar(DWORD side, LPCRECT rect = nullptr);
  // Takes the place the host saved for the bar; headless there is none, so the bar stays where it is.
  void RestoreControlBar(UINT dockBarId = AFX_IDW_DOCKBAR_FLOAT, CRect* initial = nullptr);

 protected:
  // WM_CREATE: -1 fails the creation; a derived bar makes its controls here after the base.
  virtual int OnCreate(LPCREATESTRUCT createStruct);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
class CAcUiDockControlBar : public CAdUiDockControlBar {};

// A window class name for Create; headless every class is the same.
LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);
constexpr UINT CS_DBLCLKS = 0x0008;

// Carries out an "@" action on a control of a visible control bar; false, with the reason, when no visible bar
// has a control of that id or the action cannot be carried out.
bool korvelControlBarAction(const std::wstring& line, std::wstring& whyNot);
