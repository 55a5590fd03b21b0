#pragma once
// The working drawing's scale record ("比例字高" under the named-object dictionary entry "系统初始化") written with
// the given 16-bit items: scale, text height, unit flag.
#include <gtest/gtest.h>

#include <initializer_list>

#include "base/ArxDistionary.h"
#include "rx/resbuf.h"

inline void WriteScaleRecord(std::initializer_list<short> items) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (short value : items) {
    *tail = acutNewRb(70);
    (*tail)->resval.rint = value;
    tail = &(*tail)->rbnext;
  }
  ResbufChain chain(head);
  resbuf* data = chain.get();
  ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", L"比例字高", data), 1);
}
