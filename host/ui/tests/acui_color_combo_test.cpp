#include "ed/acui_color_combo.h"
#include "ui/acui_color_combo.h"

#include <gtest/gtest.h>

#include "recording_parent.h"

namespace {

AcCmColor Index(int i) {
  AcCmColor colour;
  colour.setColorIndex(static_cast<Adesk::UInt16>(i));
  return colour;
}

TEST(TrueColorComboBox, SelectsStandardAndRecentColours) {
  RecordingParent parent;
  CAcUiTrueColorComboBox combo;
  combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &parent, 272);
  AcCmColor got;
  EXPECT_FALSE(combo.GetColor(got));
  EXPECT_TRUE(combo.SetColor(Index(2)));
  CString text;
  combo.GetLBText(combo.GetCurSel(), text);
  EXPECT_EQ(text.str(), L"黄");
  ASSERT_TRUE(combo.GetColor(got));
  EXPECT_EQ(got.colorIndex(), 2);
  // A colour outside the standard seven is listed once added as recently used.
  EXPECT_FALSE(combo.SetColor(Index(252)));
  EXPECT_EQ(combo.GetCurSel(), 1);
  combo.AddColorToMRU(Index(252));
  combo.AddColorToMRU(Index(252));
  combo.AddColorToMRU(Index(7));
  EXPECT_EQ(combo.GetCount(), 8);
  EXPECT_TRUE(combo.SetColor(Index(252)));
  combo.GetLBText(combo.GetCurSel(), text);
  EXPECT_EQ(text.str(), L"颜色 252");
  ASSERT_TRUE(combo.GetColor(got));
  EXPECT_EQ(got.colorIndex(), 252);
}

// A box bound to a dialog's control (as DDX_Control binds it) lists the seven standard colours.
TEST(ColorComboBox, BoundToItsControlListsTheStandardColours) {
  RecordingParent parent;
  CComboBox control;
  control.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), &parent, 220);
  CAcUiColorComboBox box;
  ASSERT_TRUE(box.SubclassDlgItem(220, &parent));
  ASSERT_EQ(box.GetCount(), 7);
  CString text;
  box.GetLBText(4, text);
  EXPECT_EQ(text.str(), L"蓝");
  EXPECT_EQ(box.FindItemByColorIndex(5), 4);
  box.SetCurSel(5);
  EXPECT_EQ(box.GetCurrentItemColorIndex(), 6);
}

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
