// A dialog's own named texts: kept per template, found again by a later dialog of the same template, and an
// empty text told apart from a name never set.
#include <gtest/gtest.h>

#include "ui/acui_dialog.h"

namespace {

TEST(DialogDataTest, TextsAreKeptPerTemplateAndOutliveTheDialog) {
  {
    CAcUiDialog first(7101);
    first.SetDialogData(L"ROADWIDTH", L"30");
    first.SetDialogData(L"ROADCWIDTH", L"");
  }
  CAcUiDialog again(7101);
  CString value = L"untouched";
  ASSERT_TRUE(again.GetDialogData(L"ROADWIDTH", value));
  EXPECT_EQ(value, L"30");
  ASSERT_TRUE(again.GetDialogData(L"ROADCWIDTH", value));
  EXPECT_EQ(value, L"");
  value = L"untouched";
  EXPECT_FALSE(again.GetDialogData(L"ROADUNIT", value));
  EXPECT_EQ(value, L"untouched");
  CAcUiDialog other(7102);
  EXPECT_FALSE(other.GetDialogData(L"ROADWIDTH", value));
  EXPECT_EQ(value, L"untouched");
}

}  // namespace
