#include "ui/acui_color_combo.h"

#include <gtest/gtest.h>

#include "recording_parent.h"

namespace {

// Colours added to the recently used ones are found by index and added once; no selection reads as white.
TEST(ColorComboBox, AddsRecentColoursOnceAndReadsTheSelectedIndex) {
  RecordingParent parent;
  CAcUiColorComboBox box;
  box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), &parent, 226);
  EXPECT_EQ(box.GetCurrentItemColorIndex(), 7);
  EXPECT_EQ(box.FindItemByColorIndex(30), -1);
  const int item = box.AddColorToMRU(30);
  EXPECT_EQ(box.AddColorToMRU(30), item);
  EXPECT_EQ(box.GetCount(), 1);
  EXPECT_EQ(box.FindItemByColorIndex(30), item);
  CString text;
  box.GetLBText(item, text);
  EXPECT_EQ(text, CString(L"颜色 30"));
  box.SetCurSel(item);
  EXPECT_EQ(box.GetCurrentItemColorIndex(), 30);
}

}  // namespace
