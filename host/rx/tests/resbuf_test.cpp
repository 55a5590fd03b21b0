#include <gtest/gtest.h>

#include "rx/resbuf.h"

TEST(Resbuf, BuildListTakesValuesByType) {
  const double pt[3] = {1.5, 2.5, 3.5};
  ResbufChain chain(acutBuildList(1001, L"道路中心线", 1000, L"等级", 1040, 7.25, 1070, 3, 1010, pt, RTNONE));
  resbuf* rb = chain.get();
  ASSERT_NE(rb, nullptr);
  EXPECT_STREQ(rb->resval.rstring, L"道路中心线");
  rb = rb->rbnext;
  EXPECT_STREQ(rb->resval.rstring, L"等级");
  rb = rb->rbnext;
  EXPECT_DOUBLE_EQ(rb->resval.rreal, 7.25);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rint, 3);
  rb = rb->rbnext;
  EXPECT_DOUBLE_EQ(rb->resval.rpoint[2], 3.5);
  EXPECT_EQ(rb->rbnext, nullptr);
}

TEST(Resbuf, DuplicateIsDeep) {
  ResbufChain original(acutBuildList(RTSTR, L"abc", RTSHORT, 5, 0));
  ResbufChain copy(acutDupRb(original.get()));
  acutSetRbString(original.get(), L"changed");
  EXPECT_STREQ(copy.get()->resval.rstring, L"abc");
  EXPECT_EQ(copy.get()->rbnext->resval.rint, 5);
}

TEST(Resbuf, ValueKindFollowsGroupCodeRanges) {
  struct Case {
    int code;
    ResbufValue kind;
  } cases[] = {{0, ResbufValue::kString},   {8, ResbufValue::kString},  {10, ResbufValue::kPoint},
               {40, ResbufValue::kReal},    {62, ResbufValue::kShort},  {90, ResbufValue::kLong},
               {330, ResbufValue::kName},   {1005, ResbufValue::kString}, {1004, ResbufValue::kBinary},
               {1071, ResbufValue::kLong},  {RTENAME, ResbufValue::kName}, {RTLB, ResbufValue::kNone}};
  for (const Case& c : cases) EXPECT_EQ(resbufValueKind(c.code), c.kind) << c.code;
}
