#include <gtest/gtest.h>

#include "ui/afx.h"

namespace {

TEST(CArray, InsertRemoveAndCopy) {
  CStringArray a;
  a.Add(L"b");
  a.Add(CString(L"d"));
  a.InsertAt(0, L"a");
  a.InsertAt(2, L"c");
  ASSERT_EQ(a.GetSize(), 4);
  EXPECT_STREQ(a[2], L"c");
  a.RemoveAt(1, 2);
  EXPECT_STREQ(a.GetAt(1), L"d");
  EXPECT_EQ(a.GetUpperBound(), 1);
  CStringArray b;
  b.Copy(a);
  b.ElementAt(0) = L"z";
  EXPECT_STREQ(a[0], L"a");
  EXPECT_EQ(b.Append(a), 2);
  EXPECT_STREQ(b[3], L"d");
  CUIntArray u;
  u.SetAtGrow(3, 7);
  EXPECT_EQ(u.GetSize(), 4);
  EXPECT_EQ(u[0], 0u);
}

TEST(CList, WalksAndEditsByPosition) {
  CStringList list;
  list.AddTail(L"b");
  list.AddHead(L"a");
  POSITION c = list.AddTail(L"d");
  list.InsertBefore(c, L"c");
  std::wstring all;
  for (POSITION p = list.GetHeadPosition(); p;) all += list.GetNext(p).str();
  EXPECT_EQ(all, L"abcd");
  list.RemoveAt(list.Find(L"b"));
  EXPECT_STREQ(list.GetAt(list.FindIndex(1)), L"c");
  EXPECT_STREQ(list.RemoveTail(), L"d");
  CStringList copy = list;
  EXPECT_EQ(copy.GetCount(), 2);
  EXPECT_STREQ(copy.GetTail(), L"c");
}

TEST(CMap, LooksUpAndWalksInInsertionOrder) {
  CMapStringToString map;
  map.SetAt(L"z", L"1");
  map[L"a"] = L"2";
  map.SetAt(L"z", L"3");
  CString v;
  ASSERT_TRUE(map.Lookup(L"z", v));
  EXPECT_STREQ(v, L"3");
  EXPECT_FALSE(map.Lookup(L"q", v));
  std::wstring keys;
  CString k;
  for (POSITION p = map.GetStartPosition(); p;) {
    map.GetNextAssoc(p, k, v);
    keys += k.str();
  }
  EXPECT_EQ(keys, L"za");
  EXPECT_TRUE(map.RemoveKey(L"z"));
  EXPECT_EQ(map.GetCount(), 1);
}

TEST(TextCodec, GbkRoundTripAndUnmappable) {
  std::string gbk = korvelToGbk(L"安装A");
  EXPECT_EQ(gbk, "\xB0\xB2\xD7\xB0" "A");
  EXPECT_EQ(korvelFromGbk(gbk), L"安装A");
  EXPECT_EQ(korvelToGbk(L"a\U0001F600b"), "a?b");
  EXPECT_EQ(korvelFromGbk("\xB0"), L"\xFFFD");
  EXPECT_EQ(korvelFromUtf8("a\xFF" "b"), L"a\xFFFD" "b");
}

TEST(Geometry, RectBasics) {
  CRect r(10, 20, 110, 70);
  EXPECT_EQ(r.Width(), 100);
  EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
  EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
  EXPECT_FALSE(r.PtInRect(CPoint(110, 20)));
  EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}

}  // namespace
