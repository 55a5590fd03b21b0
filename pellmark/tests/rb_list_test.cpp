// The resbuf list: items appended in order, the chain handed over or taken over whole.
#include <gtest/gtest.h>

#include <string>

#include "pellmark/rb_list.h"

namespace {

std::wstring texts(const resbuf* chain) {
  std::wstring out;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) out += std::to_wstring(rb->restype) + L"=" + rb->resval.rstring + L";";
  return out;
}

TEST(RbList, AppendsItemsAndChainsAtTheTail) {
  ArxDbgRbList list;
  EXPECT_TRUE(list.isEmpty());
  list.addString(1001, L"绿篱");
  list.addTail(acutBuildList(1000, L"a", 1000, L"b", 0));
  list.addString(1000, nullptr);
  list.addString(1000, L"c");
  EXPECT_EQ(list.length(), 5);
  EXPECT_EQ(texts(list.data()), L"1001=绿篱;1000=a;1000=b;1000=;1000=c;");
}

TEST(RbList, HandsOverAndTakesOverChains) {
  ArxDbgRbList list(acutBuildList(RTSTR, L"x", 0));
  resbuf* chain = list.orphanData();
  EXPECT_TRUE(list.isEmpty());
  EXPECT_EQ(texts(chain), std::wstring(L"5005=x;"));
  list.adoptData(chain);
  list.addString(RTSTR, L"y");
  EXPECT_EQ(texts(list.data()), L"5005=x;5005=y;");
  list.removeAll();
  EXPECT_EQ(list.length(), 0);
}

}  // namespace
