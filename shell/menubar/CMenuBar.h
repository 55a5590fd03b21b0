#pragma once
// CMenuBar: the dock bar "KORVEL 菜单" that carries the system's pull-down menus in a menu-bar control. Choosing an
// item types the item's command on the command line of the current drawing. The bar may dock at the top or the
// bottom of the main frame, or float at a fixed size.
#include <vector>

#include "ui/control_bar.h"
#include "ui/menu.h"
#include "ui/menuxp.h"

class CMenuBar : public CAcUiDockControlBar {
 public:
  enum { IDC_MENUBAR = 14 };

  CMenuBar();
  // The control bar's own Create stays callable beside the bar's.
  using CAcUiDockControlBar::Create;
  // Makes the bar's window in the parent with the title; FALSE when it cannot be made.
  BOOL Create(CWnd* parent, LPCTSTR title);

  // Types the command string into the command line of the current drawing after cancelling what runs there;
  // nothing without an open drawing.
  void ExecuteCommand(const CString& command);

  // The size rules. While both floating sizes are known, the floating bar keeps them: its minimum size, and
  // the rectangle a drag of the right edge, the bottom edge or the bottom-right corner leaves.
  void GetFloatingMinSize(long* width, long* height) const;
  void OnUserSizing(UINT side, LPRECT rect) const;
  // The bar cannot be closed from its frame.
  bool OnClosing() const { return false; }
  // Greys the dock frame's context-menu entry 4098 (0x1002).
  BOOL AddCustomMenuItems(CMenu& menu) const;
  // Places the menu control 7 pixels inside the bar's new rectangle, docked or floating.
  void SizeChanged(const CRect& rect, BOOL floating, int flags);
  // The gripper: two vertical grip bars 4 pixels apart at the left end when docked at the top or bottom, two
  // horizontal ones at the top when docked at a side, none while floating (the rectangles of their raised edges).
  std::vector<CRect> GripperBars() const;

  const CMenuBarXP& MenuControl() const { return m_menuBar; }
  int FloatingWidth() const { return m_floatingWidth; }
  int FloatingHeight() const { return m_floatingHeight; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  void OnMenuItem(UINT id);
  LRESULT OnSizing(WPARAM wParam, LPARAM lParam);

  CMenuBarXP m_menuBar;
  int m_floatingWidth = 0;
  int m_floatingHeight = 0;
  int m_menuWidth = 0;
  int m_menuHeight = 0;
  const int m_inset = 4;
};

// The menu tree of the table: the top menu holding one popup per menu, each with its banner, items and lines.
CMenuXP* BuildMenuTree();
