#include <gtest/gtest.h>

#include "office/dispatch.h"

namespace {

class Counted : public IDispatch {
 public:
  explicit Counted(bool& gone) : gone_(gone) {}
  ~Counted() override { gone_ = true; }

 private:
  bool& gone_;
};

TEST(Dispatch, TheLastReleaseDestroys) {
  bool gone = false;
  IDispatch* object = new Counted(gone);
  EXPECT_EQ(object->AddRef(), 2u);
  EXPECT_EQ(object->Release(), 1u);
  EXPECT_FALSE(gone);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_TRUE(gone);
}

}  // namespace
