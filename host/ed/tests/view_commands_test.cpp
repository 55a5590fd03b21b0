// -VIEW presets, MSLIDE, MENU and REINIT as the modules send them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "command_fixtures.h"
#include "gi/slide_file.h"
#include "session.h"
#include "testing/temp_folder.h"
#include "rx/text_codec.h"

namespace {

using ViewCommands = DrawingSession;

TEST_F(ViewCommands, PresetDirections) {
  struct Case {
    const wchar_t* option;
    AcGePoint3d direction;
  };
  const Case cases[] = {{L"_nwiso", {-1, 1, 1}}, {L"_front", {0, -1, 0}}, {L"_top", {0, 0, 1}}};
  korvel::setSysVarShort(L"CMDECHO", 0);
  for (const Case& c : cases) {
    ASSERT_EQ(acedCommand(RTSTR, L"-VIEW", RTSTR, c.option, 0), RTNORM);
    EXPECT_EQ(korvel::sysVarPoint(L"VIEWDIR"), c.direction);
  }
}

TEST_F(ViewCommands, SlideOfTheWindowZoomedTo) {
  addLine({0, 0, 0}, {100, 100, 0});
  const TempFolder folder("korvel-mslide");
  const std::filesystem::path& dir = folder.path();
  std::wstring path = korvelFromUtf8((dir / "窗口").string());
  ads_point a = {0, 0, 0}, b = {100, 100, 0};
  korvel::setSysVarShort(L"CMDECHO", 0);
  ASSERT_EQ(acedCommand(RTSTR, L"ZOOM", RTSTR, L"W", RTPOINT, a, RTPOINT, b, 0), RTNORM);
  ASSERT_EQ(acedCommand(RTSTR, L"MSlide", RTSTR, path.c_str(), 0), RTNORM);
  ASSERT_EQ(acedCommand(RTSTR, L"ZOOM", RTSTR, L"P", 0), RTNORM);
  gi::Slide slide;
  ASSERT_EQ(gi::Slide::read(dir / "窗口.sld", slide), Acad::eOk);
  ASSERT_EQ(slide.records.size(), 1u);
  const auto& v = std::get<gi::SlideVector>(slide.records[0]);
  // The diagonal of the window runs corner to corner of the square it fills.
  EXPECT_EQ(v.to.x - v.from.x, v.to.y - v.from.y);
  EXPECT_GT(v.to.x - v.from.x, 800);
  EXPECT_EQ(korvel::sysVarReal(L"VIEWSIZE"), 297.0);
}

TEST_F(ViewCommands, MenuRecordsAnExistingFileOnly) {
  const TempFolder folder("korvel-menu");
  const std::filesystem::path file = folder.path() / "korvel_menu_test.cui";
  std::ofstream(file).put('\n');
  korvel::setSysVarShort(L"CMDECHO", 0);
  std::wstring name = korvelFromUtf8(file.string());
  acedCommand(RTSTR, L"MENU", RTSTR, (name + L"x").c_str(), 0);
  EXPECT_EQ(korvel::sysVar(L"MENUNAME")->stringValue, L"acad");
  acedCommand(RTSTR, L"MENU", RTSTR, name.c_str(), 0);
  EXPECT_EQ(korvel::sysVar(L"MENUNAME")->stringValue, name.substr(0, name.size() - 4));
}

}  // namespace
