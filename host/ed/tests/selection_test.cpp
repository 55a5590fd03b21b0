#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ed/selworld.h"
#include "ed/ssget.h"
#include "ed/wcmatch.h"
#include "session.h"

namespace {

using korvel::EntityName;

// Three point-like entities at (0,0), (10,0) and (50,50); entity 3 is on a
// layer the filter below refuses.
class PointWorld : public korvel::SelectionWorld {
 public:
  std::map<int, AcGePoint3d> at_ = {{1, {0, 0, 0}}, {2, {10, 0, 0}}, {3, {50, 50, 0}}};

  static EntityName name(int i) { return EntityName{i, 0}; }
  std::vector<EntityName> inWindow(const AcGePoint3d& a, const AcGePoint3d& b, bool) override {
    std::vector<EntityName> found;
    for (auto& [i, p] : at_)
      if (p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y))
        found.push_back(name(i));
    return found;
  }
  std::vector<EntityName> inPolygon(const std::vector<AcGePoint3d>& pts, bool crossing) override {
    return inWindow(pts[0], pts[2 % pts.size()], crossing);
  }
  std::vector<EntityName> onFence(const std::vector<AcGePoint3d>&) override { return {name(2)}; }
  std::vector<EntityName> all() override { return {name(1), name(2), name(3)}; }
  std::optional<EntityName> last() override { return name(3); }
  std::optional<EntityName> at(const AcGePoint3d& q, double aperture) override {
    for (auto& [i, p] : at_)
      if (std::fabs(p.x - q.x) <= aperture && std::fabs(p.y - q.y) <= aperture) return name(i);
    return std::nullopt;
  }
  bool passes(const EntityName& e, const resbuf* filter) override { return !filter || e.a != 3; }
};

class Selection : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    previous_ = korvel::setSelectionWorld(&world);
    sets_ = korvel::liveSelectionSets();
  }
  void TearDown() override {
    EXPECT_EQ(korvel::liveSelectionSets(), sets_);
    korvel::setSelectionWorld(previous_);
    Session::TearDown();
  }
  std::vector<Adesk::IntPtr> members(ads_name ss) {
    std::vector<Adesk::IntPtr> ids;
    Adesk::Int32 n = 0;
    acedSSLength(ss, &n);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      ads_name e;
      acedSSName(ss, i, e);
      ids.push_back(e[0]);
    }
    acedSSFree(ss);
    return ids;
  }
  PointWorld world;

 private:
  korvel::SelectionWorld* previous_ = nullptr;
  int sets_ = 0;
};

TEST_F(Selection, WindowRemoveAndEnter) {
  script(L"W\n-1,-1\n20,5\nR\n10,0\nA\nL\n\n");
  ads_name ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(members(ss), (std::vector<Adesk::IntPtr>{1, 3}));
  EXPECT_NE(output.find(L"\n选择对象: W\n指定第一个角点: -1,-1\n指定对角点: 20,5\n找到 2 个，总计 2 个"), std::wstring::npos);
  EXPECT_NE(output.find(L"删除 1 个，总计 1 个"), std::wstring::npos);
}

TEST_F(Selection, PickOnEmptySpaceOpensAWindow) {
  script(L"30,30\n-5,-5\n\n");
  ads_name ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(members(ss), (std::vector<Adesk::IntPtr>{1, 2}));
}

TEST_F(Selection, CancelAndEmptySelection) {
  script(L"0,0\n*cancel*\n\n");
  ads_name ss;
  EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTCAN);
  EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTERROR);
}

TEST_F(Selection, ModesWithFilterAndPrevious) {
  resbuf filter{};
  filter.restype = 8;
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, &filter, ss), RTNORM);
  EXPECT_EQ(members(ss), (std::vector<Adesk::IntPtr>{1, 2}));
  ads_point a = {5, -1, 0}, b = {60, 60, 0};
  ASSERT_EQ(acedSSGet(L"_C", a, b, nullptr, ss), RTNORM);
  EXPECT_EQ(members(ss), (std::vector<Adesk::IntPtr>{2, 3}));
  ASSERT_EQ(acedSSGet(L"P", nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(members(ss), (std::vector<Adesk::IntPtr>{2, 3}));
  EXPECT_EQ(acedSSGet(L"L", nullptr, nullptr, &filter, ss), RTERROR);
  EXPECT_EQ(acedSSGet(L":Q", nullptr, nullptr, nullptr, ss), RTERROR);
}

TEST_F(Selection, SetsAddDeleteAndFree) {
  ads_name e1 = {1, 0}, e2 = {2, 0}, none = {0, 0}, ss;
  ASSERT_EQ(acedSSAdd(none, none, ss), RTNORM);
  Adesk::Int32 n = -1;
  acedSSLength(ss, &n);
  EXPECT_EQ(n, 0);
  acedSSAdd(e1, ss, ss);
  acedSSAdd(e2, ss, ss);
  acedSSAdd(e1, ss, ss);
  EXPECT_EQ(acedSSMemb(e2, ss), RTNORM);
  EXPECT_EQ(acedSSDel(e2, ss), RTNORM);
  EXPECT_EQ(acedSSMemb(e2, ss), RTERROR);
  EXPECT_EQ(members(ss), (std::vector<Adesk::IntPtr>{1}));
  EXPECT_EQ(acedSSFree(ss), RTERROR);
  EXPECT_EQ(acedSSLength(e1, &n), RTERROR);
}

TEST_F(Selection, EntSelTellsPickMissEnterAndCancelApart) {
  script(L"10.5,0\n30,30\n\n*cancel*\n");
  ads_name e;
  ads_point p;
  ASSERT_EQ(acedEntSel(L"\n选择道路:", e, p), RTNORM);
  EXPECT_EQ(e[0], 2);
  EXPECT_DOUBLE_EQ(p[0], 10.5);
  EXPECT_EQ(acedEntSel(nullptr, e, p), RTERROR);
  EXPECT_EQ(korvel::sysVarShort(L"ERRNO"), 7);
  EXPECT_EQ(acedEntSel(nullptr, e, p), RTERROR);
  EXPECT_EQ(korvel::sysVarShort(L"ERRNO"), 52);
  EXPECT_EQ(acedEntSel(nullptr, e, p), RTCAN);
  EXPECT_NE(output.find(L"\n选择对象: 30,30"), std::wstring::npos);
}

struct WcCase {
  const wchar_t* text;
  const wchar_t* pattern;
  bool matches;
};
class WildcardMatch : public ::testing::TestWithParam<WcCase> {};
TEST_P(WildcardMatch, FollowsTheHostRules) {
  EXPECT_EQ(acutWcMatch(GetParam().text, GetParam().pattern) == RTNORM, GetParam().matches)
      << GetParam().text << " ~ " << GetParam().pattern;
}
INSTANTIATE_TEST_SUITE_P(Table, WildcardMatch,
                         ::testing::Values(WcCase{L"道路中心线", L"道路*", true}, WcCase{L"道路中心线", L"*中心?", true},
                                           WcCase{L"LAYER12", L"LAYER##", true}, WcCase{L"LAYER1A", L"LAYER##", false},
                                           WcCase{L"ABC", L"@@@", true}, WcCase{L"A-C", L"A.C", true},
                                           WcCase{L"B1", L"[A-C]#", true}, WcCase{L"D1", L"[~A-C]#", true},
                                           WcCase{L"X", L"A,B,X", true}, WcCase{L"abc", L"ABC", false},
                                           WcCase{L"HIDDEN", L"~HID*", false}, WcCase{L"OTHER", L"~HID*", true},
                                           WcCase{L"A*B", L"A`*B", true}, WcCase{L"AXB", L"A`*B", false},
                                           WcCase{L"", L"*", true}, WcCase{L"", L"?", false}));

TEST(WildcardMatchEx, IgnoresCaseWhenAsked) {
  EXPECT_EQ(acutWcMatchEx(L"road", L"ROAD*", true), RTNORM);
  EXPECT_EQ(acutWcMatchEx(L"road", L"ROAD*", false), RTNONE);
}

}  // namespace
