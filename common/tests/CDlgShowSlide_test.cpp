#include "common/CDlgShowSlide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gi/slide_file.h"
#include "testing/temp_folder.h"
#include "ui/input_source.h"
#include "ui/resources.h"
#include "rx/text_codec.h"

namespace {

// What the picker shows after its start and after each command it handles.
struct PageView {
  std::vector<std::wstring> files;  // the fifteen thumbnails' file names
  bool previous = false;
  bool next = false;
  int highlighted = -1;
  std::wstring name;     // static 312
  std::wstring label;    // static 321
  std::wstring caption;
};

class Picker : public CDlgShowSlide {
 public:
  BOOL OnInitDialog() override {
    CDlgShowSlide::OnInitDialog();
    views.push_back(View());
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    const BOOL handled = CDlgShowSlide::OnCommand(wParam, lParam);
    views.push_back(View());
    return handled;
  }
  std::vector<PageView> views;

 private:
  static std::wstring TextOf(const CWnd* w) {
    CString text;
    if (w) w->GetWindowText(text);
    return text.str();
  }
  PageView View() {
    PageView v;
    for (int k = 0; k < kPageSize; ++k) {
      v.files.push_back(Thumbnail(k).GetDwgFileName().str());
      if (Thumbnail(k).GetBackColor() == kMarkColour) v.highlighted = k;
    }
    v.previous = GetDlgItem(IDC_PREV)->IsWindowEnabled();
    v.next = GetDlgItem(IDC_NEXT)->IsWindowEnabled();
    v.name = TextOf(GetDlgItem(IDC_NAME));
    v.label = TextOf(GetDlgItem(IDC_LABEL));
    v.caption = TextOf(this);
    return v;
  }
};

std::vector<std::wstring> Names(int count) {
  std::vector<std::wstring> names;
  for (int i = 1; i <= count; ++i) names.push_back(L"b" + std::to_wstring(i));
  return names;
}

// Thumbnail file names for names first..last (counting from 1), the rest of the page empty.
std::vector<std::wstring> Page(int first, int last) {
  std::vector<std::wstring> files;
  for (int i = first; i <= last; ++i) files.push_back(L"B" + std::to_wstring(i) + L".DWG");
  files.resize(CDlgShowSlide::kPageSize);
  return files;
}

class DlgShowSlideTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { CDlgShowSlide::AddTemplate(korvelModuleHandle(L"common_tests")); }

  INT_PTR Run(Picker& dlg, const std::vector<std::wstring>& names, std::initializer_list<std::wstring> actions) {
    dlg.m_strFolder = CString((korvelFromUtf8(temp_.path().string()) + L"\\").c_str());
    for (const auto& n : names) dlg.m_names.Add(CString(n.c_str()));
    KorvelQueuedInput input;
    for (const auto& a : actions) input.push(a);
    KorvelInputScope scope(input);
    const INT_PTR result = dlg.DoModal();
    rejected_ = input.rejected().size();
    return result;
  }

  TempFolder temp_{"korvel-showslide"};
  size_t rejected_ = 0;
};

TEST_F(DlgShowSlideTest, EmptyListLeavesOnlyCancel) {
  Picker dlg;
  EXPECT_EQ(Run(dlg, {}, {L"@click 1", L"@dblclick 233", L"@click 2"}), IDCANCEL);
  EXPECT_EQ(rejected_, 0u);
  ASSERT_EQ(dlg.views.size(), 4u);
  for (const PageView& v : dlg.views) {
    EXPECT_EQ(v.files, Page(1, 0));
    EXPECT_FALSE(v.previous);
    EXPECT_FALSE(v.next);
    EXPECT_EQ(v.highlighted, 0);
  }
  EXPECT_TRUE(dlg.m_strSelName.IsEmpty());
}

TEST_F(DlgShowSlideTest, SixteenNamesMakeTwoPages) {
  Picker dlg;
  EXPECT_EQ(Run(dlg, Names(16), {L"@click 253", L"@click 252", L"@click 2"}), IDCANCEL);
  EXPECT_EQ(rejected_, 0u);
  ASSERT_EQ(dlg.views.size(), 4u);
  EXPECT_EQ(dlg.views[0].files, Page(1, 15));
  EXPECT_FALSE(dlg.views[0].previous);
  EXPECT_TRUE(dlg.views[0].next);
  EXPECT_EQ(dlg.views[0].name, L"B1");
  EXPECT_EQ(dlg.views[1].files, Page(16, 16));
  EXPECT_TRUE(dlg.views[1].previous);
  EXPECT_FALSE(dlg.views[1].next);
  EXPECT_EQ(dlg.views[1].name, L"B16");
  EXPECT_EQ(dlg.views[2].files, Page(1, 15));
  EXPECT_FALSE(dlg.views[2].previous);
  EXPECT_TRUE(dlg.views[2].next);
}

TEST_F(DlgShowSlideTest, StartNameOpensItsPage) {
  Picker dlg;
  dlg.m_strInitName = L"B21";
  EXPECT_EQ(Run(dlg, Names(40), {L"@click 253", L"@click 237", L"@click 1"}), IDOK);
  EXPECT_EQ(rejected_, 0u);
  EXPECT_EQ(dlg.views[0].files, Page(21, 35));
  EXPECT_TRUE(dlg.views[0].previous);
  EXPECT_TRUE(dlg.views[0].next);
  EXPECT_EQ(dlg.views[1].files, Page(36, 40));
  EXPECT_TRUE(dlg.views[1].previous);
  EXPECT_FALSE(dlg.views[1].next);
  EXPECT_EQ(dlg.views[2].highlighted, 4);
  EXPECT_EQ(dlg.m_strSelName.str(), L"B40.DWG");
}

TEST_F(DlgShowSlideTest, ClickOnAnEmptyThumbnailRefusesOk) {
  Picker dlg;
  EXPECT_EQ(Run(dlg, Names(3), {L"@click 236", L"@click 1", L"@click 234", L"@click 1"}), IDOK);
  EXPECT_EQ(rejected_, 0u);
  EXPECT_EQ(dlg.views[1].highlighted, 3);
  EXPECT_EQ(dlg.views[1].name, L"");
  EXPECT_EQ(dlg.views[3].highlighted, 1);
  EXPECT_EQ(dlg.views[3].name, L"B2");
  EXPECT_EQ(dlg.m_strSelName.str(), L"B2.DWG");
}

TEST_F(DlgShowSlideTest, SlideAndBareNamesShowTheDrawing) {
  gi::Slide slide;
  slide.width = 100;
  slide.height = 75;
  slide.records.push_back(gi::SlideVector{{0, 0}, {100, 75}, 1});
  ASSERT_EQ(slide.write(temp_.path() / "house.sld"), Acad::eOk);
  std::ofstream(temp_.path() / "house.dxf") << "0\nEOF\n";
  for (const wchar_t* entry : {L"house.sld", L"house", L"House.dwg"}) {
    Picker dlg;
    dlg.m_strCaption = L"选择单体";
    dlg.m_strLabel = L"当前单体:";
    EXPECT_EQ(Run(dlg, {entry}, {L"@dblclick 233"}), IDOK) << entry;
    EXPECT_EQ(dlg.m_strSelName.str(), L"HOUSE.DWG") << entry;
    EXPECT_EQ(dlg.views[0].name, L"HOUSE");
    EXPECT_EQ(dlg.views[0].label, L"当前单体:");
    EXPECT_EQ(dlg.views[0].caption, L"选择单体");
    dlg.Thumbnail(0).OnPaint();
    EXPECT_EQ(std::filesystem::path(dlg.Thumbnail(0).PreviewSource()).filename(), "house.sld") << entry;
    EXPECT_EQ(dlg.Thumbnail(0).GetBackColor(), CDlgShowSlide::kMarkColour);
  }
}

TEST_F(DlgShowSlideTest, DefaultsAndEnter) {
  Picker dlg;
  EXPECT_EQ(dlg.m_strCaption.str(), L"选择填充图案");
  EXPECT_EQ(dlg.m_strLabel.str(), L"当前类型:");
  MSG enter{nullptr, WM_KEYDOWN, VK_RETURN, 0, {}};
  EXPECT_TRUE(dlg.PreTranslateMessage(&enter));
  MSG right{nullptr, WM_KEYDOWN, VK_RIGHT, 0, {}};
  EXPECT_FALSE(dlg.PreTranslateMessage(&right));
  const DialogTemplate* t = korvelFindDialogTemplate(CDlgShowSlide::IDD);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->caption, L"选择填充图案");
  int thumbnails = 0;
  for (const auto& c : t->controls) {
    if (c.id == CDlgShowSlide::IDC_LABEL) {
      EXPECT_EQ(c.caption, L"当前图案:");
    }
    if (c.id >= CDlgShowSlide::IDC_THUMB_FIRST && c.id <= CDlgShowSlide::IDC_THUMB_LAST) ++thumbnails;
  }
  EXPECT_EQ(thumbnails, CDlgShowSlide::kPageSize);
}

}  // namespace
