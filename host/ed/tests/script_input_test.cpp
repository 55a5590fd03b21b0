#include <gtest/gtest.h>

#include <ios>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>

#include "ed/cmdline.h"
#include "ed/prompts.h"
#include "session.h"

namespace {

using ScriptInput = Session;

// Damaged or odd script lines: each either answers the prompt or ends the
// run with a reason; none may crash or hang.
struct DamagedCase {
  std::string bytes;
  bool answered;
  bool fails;
};

class DamagedScripts : public ScriptInput, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedScripts, AreAnsweredOrRefused) {
  std::istringstream in(GetParam().bytes);
  korvel::LineSource source(in, true);
  line().setSource(&source);
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\n点:", p), GetParam().answered ? RTNORM : RTCAN);
  EXPECT_EQ(line().failed(), GetParam().fails);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedScripts,
    ::testing::Values(DamagedCase{"1,2\r\n", true, false}, DamagedCase{"; only a comment\n", false, false},
                      DamagedCase{std::string("1,\xff\n"), false, true}, DamagedCase{std::string("1,2\0junk\n", 9), false, true},
                      DamagedCase{std::string(100000, '9') + ",1\n", false, true}, DamagedCase{"nan,inf\n", false, true},
                      DamagedCase{"1e400,0\n", false, true}, DamagedCase{"@\n", true, false}, DamagedCase{"drag x\n1,1\n", false, true},
                      DamagedCase{"@<\n", false, true}, DamagedCase{"1,2,3,4\n", false, true}, DamagedCase{"", false, false}));

// A script whose reading fails after its first line (a disk that fails, a
// file cut off on a network share): the line read is answered, and the run
// ends with the source's reason rather than as at the script's end.
class FailingAfterFirstLine : public std::streambuf {
 protected:
  int_type underflow() override {
    if (served_) throw std::ios_base::failure("read error");
    served_ = true;
    setg(line_, line_, line_ + sizeof line_ - 1);
    return traits_type::to_int_type(line_[0]);
  }

 private:
  char line_[5] = "1,2\n";
  bool served_ = false;
};

TEST_F(ScriptInput, ReadThatFailsEndsTheRun) {
  FailingAfterFirstLine failing;
  std::istream in(&failing);
  korvel::LineSource source(in, true, L"cannot read script s.scr");
  line().setSource(&source);
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\n点:", p), RTNORM);
  EXPECT_EQ(acedGetPoint(nullptr, L"\n点:", p), RTCAN);
  EXPECT_EQ(line().failure(), L"cannot read script s.scr");
}

}  // namespace
