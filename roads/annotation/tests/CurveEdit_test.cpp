/*
 * Checks the text handling behind curve element editing, without a drawing: which element string
 * replaces a label's text, and which part of a text counts as its value.
 */
#include "roads/annotation/CurveEdit.h"

#include <gtest/gtest.h>

#include "roads/annotation/CDlgEditCurveElement.h"
#include "roads/annotation/CurveRecords.h"

namespace {

TEST(CurveEdit, EachTextTakesItsElementString) {
  const CurveElementTexts texts{L"α=1d0'0\"", L"R=120.00", L"T=", L"L=9", L"E=8"};
  struct Case {
    const wchar_t* current;
    const wchar_t* label;
    const wchar_t* expected;
  };
  // The current texts have a space after "=", unlike the replacements, so the match cannot rest on
  // whole strings. "T=" shows that an element without a value is still written.
  const Case cases[] = {
      {L"α= 90d0'0\"", L"JD3", L"α=1d0'0\""},
      {L"R= 100.00", L"JD3", L"R=120.00"},
      {L"T= 100.00", L"JD3", L"T="},
      {L"L= 157.08", L"JD3", L"L=9"},
      {L"E= 41.42", L"JD3", L"E=8"},
      {L"JD3", L"JD3", L"JD3"},
      // A prefix holding an element letter: the label text is told apart by equalling the label.
      {L"RT2", L"RT2", L"RT2"},
      {L"R= 1.00", L"RT2", L"R=120.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(RewrittenCurveText(c.current, c.label, texts), CString(c.expected)) << c.current;
}

// Later equals signs belong to the value, the space after the first is kept, and a text without
// one is returned whole.
TEST(CurveEdit, ValueIsThePartAfterTheFirstEquals) {
  EXPECT_EQ(CurveElementValue(L"R= 50.00"), CString(L" 50.00"));
  EXPECT_EQ(CurveElementValue(L"T="), CString(L""));
  EXPECT_EQ(CurveElementValue(L"a=b=c"), CString(L"b=c"));
  EXPECT_EQ(CurveElementValue(L"free"), CString(L"free"));
}

}  // namespace
