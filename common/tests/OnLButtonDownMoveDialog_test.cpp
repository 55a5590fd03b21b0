#include "common/OnLButtonDownMoveDialog.h"

#include <gtest/gtest.h>

namespace {

class DraggedWindow : public CWnd {
 public:
  DraggedWindow() {
    Create(L"", L"浏览", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    MapMessage(WM_NCLBUTTONDOWN, &DraggedWindow::onCaptionPress);
  }
  WPARAM hit = 0;
  LPARAM at = 0;

 private:
  LRESULT onCaptionPress(WPARAM wParam, LPARAM lParam) {
    hit = wParam;
    at = lParam;
    return 0;
  }
};

TEST(OnLButtonDownMoveDialog, PressesTheCaptionAtThePoint) {
  DraggedWindow dialog;
  OnLButtonDownMoveDialog(dialog, 0, CPoint(40, 25));
  korvelPumpMessages();
  EXPECT_EQ(dialog.hit, static_cast<WPARAM>(HTCAPTION));
  EXPECT_EQ(LOWORD(dialog.at), 40);
  EXPECT_EQ(HIWORD(dialog.at), 25);
}

}  // namespace
