#include <gtest/gtest.h>

#include "rx/object.h"

TEST(ClassDictionaryDeathTest, AbortStopsWithItsMessage) {
  EXPECT_DEATH(acrx_abort(L"Class mismatch"), "Class mismatch");
}
