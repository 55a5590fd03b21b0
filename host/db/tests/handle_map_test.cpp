#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "db/handle_map.h"

namespace {

// Stubs of the handles, as a database keeps them.
struct Stubs {
  std::deque<AcDbStub> all;
  AcDbStub* add(Adesk::UInt64 handle) {
    AcDbStub& stub = all.emplace_back();
    stub.handle = AcDbHandle(handle);
    return &stub;
  }
};

// Handles as files give them: runs of consecutive numbers, gaps, and a few
// large ones; found whether the map was sized beforehand or grew, and in
// whatever order they came (handles far ahead of the others at first are
// reached by the run later).
TEST(HandleMap, FindsEveryHandleItHoldsAndNoOther) {
  enum class Order { kRising, kFalling, kShuffled };
  for (Order order : {Order::kRising, Order::kFalling, Order::kShuffled}) {
    for (bool reserved : {false, true}) {
      Stubs stubs;
      AcDbHandleMap map;
      if (reserved) map.reserve(30000);
      std::vector<Adesk::UInt64> handles;
      for (Adesk::UInt64 h = 1; h < 20000; ++h) handles.push_back(h);
      for (Adesk::UInt64 h = 100000; h < 110000; h += 7) handles.push_back(h);
      for (Adesk::UInt64 h : {Adesk::UInt64(0xFFFFFFFF), Adesk::UInt64(0x123456789ABC), ~Adesk::UInt64(0)}) handles.push_back(h);
      if (order == Order::kFalling) std::reverse(handles.begin(), handles.end());
      if (order == Order::kShuffled) std::shuffle(handles.begin(), handles.end(), std::mt19937(7));
      for (Adesk::UInt64 h : handles) map.insert(stubs.add(h));
      EXPECT_EQ(map.size(), handles.size());
      for (Adesk::UInt64 h : handles) {
        const AcDbStub* found = map.find(h);
        ASSERT_NE(found, nullptr) << h;
        EXPECT_EQ(found->handle.value(), h);
      }
      for (Adesk::UInt64 h : {Adesk::UInt64(20000), Adesk::UInt64(100001), Adesk::UInt64(0x123456789ABD)})
        EXPECT_EQ(map.find(h), nullptr) << h;
    }
  }
}

// A far handle, in the table at first, moves to the array when the array
// widens past it, whichever handle widened it: a run of handles from 1 with
// a jump past the far one. Every handle held is found after every insert,
// not only once the run has gone on (a later widening would find a far
// handle that one widening missed).
TEST(HandleMap, AFarHandleIsFoundAfterEveryInsert) {
  for (Adesk::UInt64 far : {1100u, 1500u, 2050u}) {
    for (Adesk::UInt64 jumpAfter : {300u, 700u, 1000u}) {
      SCOPED_TRACE(std::to_string(far) + " jumped to after " + std::to_string(jumpAfter));
      std::vector<Adesk::UInt64> handles{far};
      for (Adesk::UInt64 h = 1; h < jumpAfter; ++h) handles.push_back(h);
      handles.push_back(far + 50);
      for (Adesk::UInt64 h = jumpAfter; h < jumpAfter + 50; ++h) handles.push_back(h);
      Stubs stubs;
      AcDbHandleMap map;
      for (size_t k = 0; k < handles.size(); ++k) {
        map.insert(stubs.add(handles[k]));
        for (size_t held = 0; held <= k; ++held) {
          const AcDbStub* found = map.find(handles[held]);
          ASSERT_NE(found, nullptr) << handles[held] << " after inserting " << handles[k];
          EXPECT_EQ(found->handle.value(), handles[held]);
        }
      }
    }
  }
}

TEST(HandleMap, SwapsAndClears) {
  Stubs stubs;
  AcDbHandleMap a, b;
  EXPECT_EQ(a.find(1), nullptr);
  a.insert(stubs.add(1));
  b.insert(stubs.add(2));
  b.insert(stubs.add(3));
  a.swap(b);
  EXPECT_EQ(a.size(), 2u);
  EXPECT_NE(a.find(3), nullptr);
  EXPECT_EQ(a.find(1), nullptr);
  EXPECT_NE(b.find(1), nullptr);
  a.clear();
  EXPECT_EQ(a.size(), 0u);
  EXPECT_EQ(a.find(2), nullptr);
  a.insert(stubs.add(2));
  EXPECT_NE(a.find(2), nullptr);
}

}  // namespace
