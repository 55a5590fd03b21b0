/*
 * Checks the drawing preview control: what it paints with and without a slide, when it invalidates
 * itself and how it takes a file name from a path. The fixture writes a slide for one drawing and
 * none for another, so that a found preview can be told from a bare background. Tests call OnPaint
 * themselves and read the outcome through Picture and PreviewSource.
 */
#include "common/CDWGStatic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gi/slide_file.h"
#include "parent_window.h"
#include "testing/temp_folder.h"
#include "rx/text_codec.h"

namespace {

class DwgStaticTest : public testing::Test {
 protected:
  void SetUp() override {
    preview_.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 90), &parent_, 1022);
    gi::Slide slide;
    slide.width = 100;
    slide.height = 75;
    slide.records.push_back(gi::SlideVector{{0, 0}, {100, 75}, 1});
    ASSERT_EQ(slide.write(folder_ / "轿车.SLD"), Acad::eOk);
    std::ofstream(folder_ / "轿车.dxf") << "0\nEOF\n";
    // 卡车 gets no slide: it is the drawing that exists but has no preview.
    std::ofstream(folder_ / "卡车.dxf") << "0\nEOF\n";
  }
  // As the library names its drawings: backslashes, ".dwg".
  CString dwg(const wchar_t* name) const {
    return CString((korvelFromUtf8(folder_.string()) + L"\\" + name).c_str());
  }

  TempFolder temp_{"korvel-preview"};
  // Must follow temp_, whose path it copies, since members are initialised in the order of their
  // declaration.
  const std::filesystem::path folder_ = temp_.path();
  ParentWindow parent_;
  CDWGStatic preview_;
};

TEST_F(DwgStaticTest, NewControlPaintsABlackRectangle) {
  preview_.OnPaint();
  EXPECT_NE(preview_.Picture().find("fill=\"#000000\""), std::string::npos);
  // The slide's single vector would be drawn as a line, so no line means that no slide was
  // painted.
  EXPECT_EQ(preview_.Picture().find("<line"), std::string::npos);
  EXPECT_TRUE(preview_.PreviewSource().empty());
}

TEST_F(DwgStaticTest, DrawingShowsTheSlideBesideItOverTheBackground) {
  preview_.SetBackColor(RGB(255, 255, 255));
  preview_.SetDwgFile(dwg(L"轿车.dwg"));
  EXPECT_EQ(preview_.GetDwgFile().str(), dwg(L"轿车.dwg").str());
  preview_.OnPaint();
  EXPECT_NE(preview_.Picture().find("fill=\"#ffffff\""), std::string::npos);
  EXPECT_EQ(std::filesystem::path(preview_.PreviewSource()).filename(), "轿车.SLD");
  const std::string first = preview_.Picture();
  // Setting the same file and painting again must give an identical picture, with nothing piled up
  // from the first paint.
  preview_.SetDwgFile(dwg(L"轿车.dwg"));
  preview_.OnPaint();
  EXPECT_EQ(preview_.Picture(), first);
}

TEST_F(DwgStaticTest, MissingFileOrPreviewLeavesTheBackground) {
  // In turn: no name, a drawing that does not exist, and a drawing without a slide.
  for (const wchar_t* name : {L"", L"没有.dwg", L"卡车.dwg"}) {
    preview_.SetDwgFile(name[0] ? dwg(name) : CString());
    preview_.OnPaint();
    EXPECT_TRUE(preview_.PreviewSource().empty()) << name;
  }
}

TEST_F(DwgStaticTest, SettingsInvalidateTheControl) {
  // Counted from here because creating the control may have invalidated it already; each of the
  // two setters then adds one.
  const int before = preview_.invalidations();
  preview_.SetDwgFile(dwg(L"轿车.dwg"));
  preview_.SetBackColor(RGB(0, 0, 200));
  EXPECT_EQ(preview_.invalidations(), before + 2);
  EXPECT_EQ(preview_.GetBackColor(), RGB(0, 0, 200));
}

TEST_F(DwgStaticTest, FileNameIsWhatFollowsTheLastBackslash) {
  // A path without a backslash gives an empty name, not the whole string, and so does one that
  // ends in a backslash.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"D:\\图库\\平面\\HOUSE.DWG", L"HOUSE.DWG"}, {L"HOUSE.DWG", L""}, {L"", L""}, {L"folder\\", L""}};
  for (const auto& [path, name] : cases) {
    preview_.SetDwgFile(path);
    EXPECT_EQ(preview_.GetDwgFileName().str(), name) << path;
  }
}

}  // namespace
