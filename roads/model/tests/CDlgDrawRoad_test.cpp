// The road dialog driven as a user would: what it shows on first opening, the width and radius rules, the
// refusal of parts wider than the total, and remembered values converted between drawing units.
#include "roads/model/CDlgDrawRoad.h"

#include <gtest/gtest.h>

#include <map>

#include "base/ArxDistionary.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadResources.h"
#include "roads/model/tests/road_fixture.h"
#include "rx/resbuf.h"
#include "ui/acui_dialog.h"
#include "ui/input_source.h"
#include "ui/output_sink.h"

namespace {

// A profile of its own for each test, so that no dialog data leaks between tests.
class Profile : public KorvelProfileStore {
 public:
  CString read(const CString& section, const CString& entry) override {
    auto it = values.find({section, entry});
    return it == values.end() ? CString() : it->second;
  }
  void write(const CString& section, const CString& entry, const CString& value) override {
    values[{section, entry}] = value;
  }
  std::map<std::pair<CString, CString>, CString> values;
};

class DrawRoadDialogTest : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    AddRoadResources();
    previous_ = korvelSetProfileStore(&profile_);
    CDocData& s = RoadDocData();
    s.roadTime = 0, s.roadType = 1, s.roadGrade = 1, s.crossingType = 2, s.cornerType = 0, s.savedUnitFlag = 0;
    s.junctionKerbRadius = 18, s.junctionRedLineRadius = 10;
    s.cornerCenterRadius = 26, s.cornerKerbRadius = 18, s.cornerRedLineRadius = 10;
    s.centerLineWidth = 0, s.carriagewayLineWidth = 0.3, s.sidewalkLineWidth = 0;
    for (CString& text : s.widthTexts) text.Empty();
  }
  void TearDown() override {
    korvelSetProfileStore(previous_);
    RoadFixture::TearDown();
  }
  // Runs the dialog on the actions; what the queue rejected comes back.
  std::deque<std::wstring> Run(CDlgDrawRoad& dialog, std::initializer_list<std::wstring> actions) {
    KorvelQueuedInput input(actions);
    KorvelInputScope scope(input);
    dialog.DoModal();
    return input.rejected();
  }
  CString Data(const wchar_t* key) {
    CAcUiDialog probe(200);
    CString value;
    probe.GetDialogData(key, value);
    return value;
  }

  Profile profile_;
  KorvelProfileStore* previous_ = nullptr;
};

TEST_F(DrawRoadDialogTest, FirstOpeningShowsTheDefaultsAndTheirDerivedRadii) {
  CDlgDrawRoad dialog;
  EXPECT_TRUE(Run(dialog, {L"@click 200"}).empty());
  EXPECT_EQ(dialog.m_nAction, 1);
  EXPECT_EQ(dialog.m_strGrade, L"主干路");
  EXPECT_EQ(dialog.m_dLeftCarriageway, 32);
  EXPECT_EQ(dialog.m_dRightCarriageway, 32);
  EXPECT_EQ(dialog.m_dLeftSidewalk, 8);
  EXPECT_EQ(dialog.m_dRightSidewalk, 8);
  EXPECT_EQ(dialog.m_dTotalWidth, 80);
  EXPECT_EQ(dialog.m_nCrossingType, 2);
  EXPECT_EQ(dialog.m_nCornerType, 0);
  const CDocData& s = RoadDocData();
  EXPECT_EQ(s.junctionKerbRadius, 18);
  EXPECT_EQ(s.junctionRedLineRadius, 10);
  EXPECT_EQ(s.cornerCenterRadius, 50);  // 18 + (32 + 32) / 2
  EXPECT_EQ(s.cornerKerbRadius, 18);
  EXPECT_EQ(s.cornerRedLineRadius, 10);
  EXPECT_DOUBLE_EQ(s.carriagewayLineWidth, 0.3);
  EXPECT_EQ(Data(L"ROADZMIDLINERADIUS"), L"50");
  EXPECT_EQ(Data(L"ROADDIRVEWAY"), L"0.3");
  EXPECT_EQ(Data(L"ROADWIDTH"), L"80");
  EXPECT_EQ(s.widthTexts[4], L"80");
}

TEST_F(DrawRoadDialogTest, SymmetricLeftCarriagewaySplitsTheRest) {
  CDlgDrawRoad dialog;
  EXPECT_TRUE(Run(dialog, {L"@select 204 支路", L"@set 206 7", L"@click 201"}).empty());
  EXPECT_EQ(dialog.m_nAction, 2);
  EXPECT_EQ(dialog.m_dLeftCarriageway, 7);
  EXPECT_EQ(dialog.m_dRightCarriageway, 7);
  EXPECT_EQ(dialog.m_dLeftSidewalk, 8);
  EXPECT_EQ(dialog.m_dRightSidewalk, 8);
  EXPECT_EQ(dialog.m_dTotalWidth, 30);
}

TEST_F(DrawRoadDialogTest, PartsWiderThanTheTotalKeepTheDialogOpen) {
  CDlgDrawRoad dialog;
  Run(dialog, {L"@select 204 支路", L"@set 205 29.9", L"@click 200"});
  EXPECT_EQ(dialog.m_nAction, 0);
  // Stored all the same.
  EXPECT_EQ(RoadDocData().widthTexts[4], L"29.9");
  CDlgDrawRoad accepted;
  Run(accepted, {L"@select 204 支路", L"@set 205 30", L"@click 200"});
  EXPECT_EQ(accepted.m_nAction, 1);
}

// A refused action says which field and why: the total width (the size of -5) is less than the parts, whose
// sidewalks the symmetric rule made (-5 - 2E+08) / 2.
TEST_F(DrawRoadDialogTest, PartsWiderThanTheTotalAreToldInAMessage) {
  KorvelCapturedOutput output;
  KorvelOutputScope shown(output);
  CDlgDrawRoad dialog;
  Run(dialog, {L"@set 205 -5", L"@set 206 100000000", L"@click 200", L"@click 2"});
  EXPECT_EQ(dialog.m_nAction, 0);
  EXPECT_NE(output.text().find(L"[message box] 道路绘制对话框 (warning): 总宽度 5 小于左右车道与左右人行道宽度之和 "
                               L"4E+08，请加大总宽度或减小车道、人行道宽度! [ok] -> ok"),
            std::wstring::npos)
      << output.text();
}

// Values typed and then cancelled, with no action pressed, are not kept: the widths last confirmed open again.
TEST_F(DrawRoadDialogTest, CancelledValuesAreNotKept) {
  CDlgDrawRoad confirmed;
  Run(confirmed, {L"@select 204 支路", L"@click 200"});
  CDlgDrawRoad cancelled;
  Run(cancelled, {L"@set 205 -5", L"@set 206 100000000", L"@click 2"});
  EXPECT_EQ(RoadDocData().widthTexts[4], L"30");
  EXPECT_EQ(RoadDocData().widthTexts[0], L"12");
  EXPECT_EQ(Data(L"ROADWIDTH"), L"30");
  EXPECT_EQ(Data(L"ROADCWIDTH"), L"12");
}

TEST_F(DrawRoadDialogTest, NegativeWidthIsPassedOnAsItsSize) {
  CDlgDrawRoad dialog;
  Run(dialog, {L"@select 204 支路", L"@check 332 0", L"@set 207 -5", L"@click 200"});
  EXPECT_EQ(dialog.m_nAction, 1);
  EXPECT_EQ(dialog.m_dRightCarriageway, 5);
}

// In a millimetre drawing the first opening shows every default length in millimetres: the standard widths of
// 主干路 and the radii, so the corner centre line is 18000 + (32000 + 32000) / 2.
TEST_F(DrawRoadDialogTest, FirstOpeningInAMillimetreDrawingShowsMillimetres) {
  resbuf* head = acutBuildList(70, 1000, 70, 5, 70, 1, 0);
  ResbufChain chain(head);
  resbuf* items = chain.get();
  ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", L"比例字高", items), 1);
  CDlgDrawRoad dialog;
  EXPECT_TRUE(Run(dialog, {L"@click 200"}).empty());
  EXPECT_EQ(dialog.m_dLeftCarriageway, 32000);
  EXPECT_EQ(dialog.m_dTotalWidth, 80000);
  const CDocData& s = RoadDocData();
  EXPECT_EQ(s.junctionKerbRadius, 18000);
  EXPECT_EQ(s.junctionRedLineRadius, 10000);
  EXPECT_EQ(s.cornerKerbRadius, 18000);
  EXPECT_EQ(s.cornerRedLineRadius, 10000);
  EXPECT_EQ(s.cornerCenterRadius, 50000);
  EXPECT_EQ(Data(L"ROADUNIT"), L"1");
  EXPECT_EQ(Data(L"ROADZDRIVEWAYRADIUS"), L"18000");
}

// Stored in a millimetre drawing as 15800 and opened in a metre drawing, a kerb radius shows as 15.
TEST_F(DrawRoadDialogTest, RememberedRadiusIsConvertedToTheDrawingsUnit) {
  {
    CAcUiDialog probe(200);
    probe.SetDialogData(L"ROADUNIT", L"1");
    probe.SetDialogData(L"ROADZDRIVEWAYRADIUS", L"15800");
  }
  CDlgDrawRoad dialog;
  Run(dialog, {L"@click 200"});
  EXPECT_EQ(RoadDocData().cornerKerbRadius, 15);
  EXPECT_EQ(RoadDocData().cornerCenterRadius, 47);  // 15 + (32 + 32) / 2
  EXPECT_EQ(Data(L"ROADUNIT"), L"0");
}

// The crossing picker starts at the current type (内圆外圆); its second slide is 内圆外切. A cancelled corner
// picker changes nothing.
TEST_F(DrawRoadDialogTest, SlidePickersChooseTheTypes) {
  CDlgDrawRoad dialog;
  EXPECT_TRUE(Run(dialog, {L"@click 233", L"@click 231", L"@click 234", L"@click 1", L"@click 229", L"@click 236",
                           L"@click 2", L"@click 200"})
                  .empty());
  EXPECT_EQ(dialog.m_nCrossingType, 3);
  EXPECT_EQ(dialog.m_nCornerType, 0);
}

TEST_F(DrawRoadDialogTest, ClosingWithoutAnActionDrawsNothing) {
  CDlgDrawRoad dialog;
  Run(dialog, {L"@click 2"});
  EXPECT_EQ(dialog.m_nAction, 0);
}

}  // namespace
