// -VIEW presets, MSLIDE, MENU and REINIT as the modules send them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "command_fixtures.h"
#include "db/viewrecord.h"
#include "dxf/dxfreader.h"
#include "ed/docman.h"
#include "ed/saved_view.h"
#include "ed/ucs.h"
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

// The view direction of a drawing's "*Active" viewport record.
AcGeVector3d savedViewDirection(AcDbDatabase& db) {
  AcDbObjectPointer<AcDbViewportTable> table(db.viewportTableId());
  AcDbObjectId id;
  if (!table || table->getAt(L"*Active", id) != Acad::eOk) return {};
  AcDbObjectPointer<AcDbViewportTableRecord> view(id);
  return view ? view->viewDirection() : AcGeVector3d();
}

// A drawing keeps the view in its "*Active" viewport record: a preset's
// direction goes there in world coordinates whatever the UCS, and a drawing
// read from a file and made the document's shows the view its file keeps
// there (direction, target and twist), the variables giving them in the UCS.
TEST_F(ViewCommands, TheViewIsKeptInTheDrawingsActiveViewport) {
  korvel::setSysVarShort(L"CMDECHO", 0);
  AcDbDatabase* drawn = acdbHostApplicationServices()->workingDatabase();
  ASSERT_TRUE(acedSetCurrentUCS(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis)));
  ASSERT_EQ(acedCommand(RTSTR, L"-VIEW", RTSTR, L"_front", 0), RTNORM);
  EXPECT_EQ(korvel::sysVarPoint(L"VIEWDIR"), AcGePoint3d(-1, 0, 0));
  korvel::keepCurrentView(*drawn);
  EXPECT_EQ(savedViewDirection(*drawn), AcGeVector3d(0, -1, 0));
  ASSERT_TRUE(acedSetCurrentUCS(AcGeMatrix3d()));

  AcDbDatabase read(false, true);
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(read,
                                      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nVPORT\n5\n8\n70\n1\n0\nVPORT\n5\n29\n"
                                      "100\nAcDbSymbolTableRecord\n100\nAcDbViewportTableRecord\n2\n*Active\n70\n0\n"
                                      "16\n1\n26\n-1\n36\n1\n17\n5\n27\n6\n37\n0\n51\n30\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n",
                                      error),
            Acad::eOk);
  acDocManager->curDocument()->setDatabase(&read);
  EXPECT_EQ(korvel::sysVarPoint(L"VIEWDIR"), AcGePoint3d(1, -1, 1));
  EXPECT_EQ(korvel::sysVarPoint(L"TARGET"), AcGePoint3d(5, 6, 0));
  EXPECT_NEAR(korvel::sysVarReal(L"VIEWTWIST"), M_PI / 6, 1e-12);
  acDocManager->curDocument()->setDatabase(drawn);
  EXPECT_EQ(korvel::sysVarPoint(L"VIEWDIR"), AcGePoint3d(0, -1, 0));
  EXPECT_EQ(korvel::sysVarPoint(L"TARGET"), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(korvel::sysVarReal(L"VIEWTWIST"), 0.0);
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
