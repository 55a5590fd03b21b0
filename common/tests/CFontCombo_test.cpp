#include "common/CFontCombo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "parent_window.h"
#include "testing/temp_folder.h"
#include "rx/text_codec.h"
#include "win/module.h"

namespace {

using Texts = std::vector<std::wstring>;

class FontComboTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(folder_ / "Fonts");
    for (const char* name : {"txt.shx", "hztxt.SHX", "a1.shx", "b2.shx", "c3.shx", "d4.shx", "e5.shx", "readme.txt"})
      std::ofstream(folder_ / "Fonts" / name) << "shape";
    korvelSetInstallFolder(korvelFromUtf8(folder_.string()));
    combo_.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 0, 120, 20), &parent_, 1017);
    combo_.InitFontList();
  }
  Texts items() const {
    Texts out;
    for (int i = 0; i < combo_.GetCount(); ++i) {
      CString text;
      combo_.GetLBText(i, text);
      out.push_back(text.str() + (combo_.GetItemData(i) ? L"*" : L""));
    }
    return out;
  }

  TempFolder temp_{"korvel-fonts"};
  const std::filesystem::path folder_ = temp_.path();
  ParentWindow parent_;
  CFontCombo combo_;
};

TEST_F(FontComboTest, ListsTheInstallsShxFontsSorted) {
  EXPECT_EQ(items(), (Texts{L"a1.shx", L"b2.shx", L"c3.shx", L"d4.shx", L"e5.shx", L"hztxt.SHX", L"txt.shx"}));
  ASSERT_NE(combo_.Font(L"txt.shx"), nullptr);
  EXPECT_EQ(combo_.Font(L"txt.shx")->m_nType, 0);
  EXPECT_EQ(combo_.Font(L"readme.txt"), nullptr);
}

TEST_F(FontComboTest, RecentSectionKeepsTheSixNewest) {
  for (const wchar_t* name : {L"a1.shx", L"b2.shx", L"c3.shx", L"d4.shx", L"e5.shx", L"hztxt.SHX", L"txt.shx"}) {
    combo_.korvelChoose(combo_.FindStringExact(-1, name));
  }
  const Texts all = items();
  EXPECT_EQ(Texts(all.begin(), all.begin() + 7),
            (Texts{L"txt.shx*", L"hztxt.SHX*", L"e5.shx*", L"d4.shx*", L"c3.shx*", L"b2.shx*", L"a1.shx"}));
  EXPECT_EQ(combo_.Font(L"a1.shx")->m_bRecent, 0);
}

TEST_F(FontComboTest, ChoosingARecentFontMovesItToTheTop) {
  combo_.korvelChoose(combo_.FindStringExact(-1, L"c3.shx"));
  combo_.korvelChoose(combo_.FindStringExact(-1, L"txt.shx"));
  combo_.korvelChoose(1);
  const Texts all = items();
  EXPECT_EQ(Texts(all.begin(), all.begin() + 3), (Texts{L"c3.shx*", L"txt.shx*", L"a1.shx"}));
  EXPECT_EQ(combo_.GetCount(), 9);
}

TEST_F(FontComboTest, UnknownTypedNameIsRestoredOnLeaving) {
  combo_.SetCurSel(combo_.FindStringExact(-1, L"txt.shx"));
  combo_.SetFocus();
  combo_.SetCurSel(-1);
  combo_.SetWindowText(L"没有的字体");
  parent_.SetFocus();
  CString text;
  combo_.GetWindowText(text);
  EXPECT_EQ(text.str(), L"txt.shx");
}

TEST_F(FontComboTest, TipShowsTheHighlightedFontWhileDropped) {
  combo_.SetCurSel(2);
  combo_.ShowDropDown(TRUE);
  korvelFireTimers();
  EXPECT_EQ(combo_.Tip().TipText().str(), L"c3.shx");
  EXPECT_TRUE(combo_.Tip().IsWindowVisible());
  combo_.korvelChoose(2);
  EXPECT_FALSE(combo_.Tip().IsWindowVisible());
}

}  // namespace
