/*
 * Feeds scripted answers to the acedGet prompts and checks the status, the value and the text
 * printed. The second argument of script chooses between a script, where a wrong answer ends the
 * run, and an interactive session, where the prompt asks again. Controls and keywords set with
 * acedInitGet serve the next prompt, so the order of those calls matters. Where input is refused
 * or cancelled, the caller's value must stay as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ed/prompts.h"
#include "session.h"

namespace {

using Prompts = Session;

TEST_F(Prompts, PointsAbsoluteRelativeAndPolar) {
  script(L"10,20\n@5,5\n@10<90\n1,2,3\n");
  ads_point p;
  ASSERT_EQ(acedGetPoint(nullptr, L"\n指定起点:", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 10);
  // The same array is base and result, so the base has to be read before the answer is written:
  // 10,20 with @5,5 gives 15,25.
  ASSERT_EQ(acedGetPoint(p, L"\n指定下一点:", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 15);
  EXPECT_DOUBLE_EQ(p[1], 25);
  ASSERT_EQ(acedGetPoint(p, L"\n指定下一点:", p), RTNORM);
  // The cosine of 90 degrees is not exactly 0 in floating point, so x needs a tolerance.
  EXPECT_NEAR(p[0], 15, 1e-12);
  EXPECT_DOUBLE_EQ(p[1], 35);
  ASSERT_EQ(acedGetPoint(nullptr, L"\n指定点:", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[2], 3);
  // A script's answers are echoed after their prompts.
  EXPECT_EQ(output, L"\n指定起点:10,20\n指定下一点:@5,5\n指定下一点:@10<90\n指定点:1,2,3");
}

TEST_F(Prompts, KeywordsEnterAndCancel) {
  script(L"c\n\n*cancel*\n");
  ads_point p;
  acedInitGet(0, L"Arc Close Dist Point Line Orth Undo");
  ASSERT_EQ(acedGetPoint(nullptr, L"\n下一点:", p), RTKWORD);
  ACHAR kw[32];
  // RTKWORD says just that a keyword was typed; its full spelling is fetched with acedGetInput,
  // here Close for c.
  ASSERT_EQ(acedGetInput(kw), RTNORM);
  EXPECT_STREQ(kw, L"Close");
  EXPECT_EQ(acedGetPoint(nullptr, L"\n下一点:", p), RTNONE);
  EXPECT_EQ(acedGetPoint(nullptr, L"\n下一点:", p), RTCAN);
  EXPECT_FALSE(line().failed());
}

TEST_F(Prompts, EndOfScriptCancels) {
  script(L"");
  ads_real r = 7;
  EXPECT_EQ(acedGetReal(L"\n数值:", &r), RTCAN);
  // Running out of input cancels without a failure and leaves the variable untouched.
  EXPECT_EQ(r, 7);
  EXPECT_FALSE(line().failed());
}

TEST_F(Prompts, NumbersWithInputControls) {
  script(L"2.5\n-3\n12\n");
  ads_real r = 0;
  acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
  ASSERT_EQ(acedGetReal(L"\n比例:", &r), RTNORM);
  EXPECT_DOUBLE_EQ(r, 2.5);
  int i = 0;
  ASSERT_EQ(acedGetInt(L"\n个数:", &i), RTNORM);
  // -3 is accepted although RSG_NONEG was set above, because those controls ended with the
  // acedGetReal call.
  EXPECT_EQ(i, -3);
  ASSERT_EQ(acedGetDist(nullptr, L"\n距离:", &r), RTNORM);
  EXPECT_DOUBLE_EQ(r, 12);
}

struct Rejection {
  int flags;
  const wchar_t* keywords;
  const wchar_t* answer;
  const wchar_t* message;
};

// Prompts is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RejectedAnswers : public Prompts, public ::testing::WithParamInterface<Rejection> {};

// In a script a wrong answer prints the host's message and ends the run.
TEST_P(RejectedAnswers, EndTheScriptWithTheHostMessage) {
  const Rejection& c = GetParam();
  // The 5 would be a good answer to the same prompt. It stays unused, which shows that the wrong
  // answer ended the run.
  script(std::wstring(c.answer) + L"\n5\n");
  acedInitGet(c.flags, c.keywords);
  ads_real r = 0;
  EXPECT_EQ(acedGetReal(L"\n宽度:", &r), RTCAN);
  EXPECT_NE(output.find(std::wstring(L"\n") + c.message), std::wstring::npos) << output;
  EXPECT_TRUE(line().failed());
  EXPECT_NE(line().failure().find(c.message), std::wstring::npos);
  EXPECT_EQ(acedGetReal(L"\n宽度:", &r), RTCAN);
}

// The message depends on what the prompt would take: with Done in the list, it asks for a number
// or a keyword. The last row holds input meant for a dialog while none is there to accept it.
INSTANTIATE_TEST_SUITE_P(Table, RejectedAnswers,
                         ::testing::Values(Rejection{0, nullptr, L"3,4", L"需要数值。"},
                                           Rejection{0, L"Done", L"x", L"需要数值或选项关键字。"},
                                           Rejection{RSG_NOZERO, nullptr, L"0", L"值必须非零。"},
                                           Rejection{RSG_NONEG, nullptr, L"-1", L"值不能为负。"},
                                           Rejection{RSG_NONULL, nullptr, L"", L"需要数值。"},
                                           Rejection{0, nullptr, L"@set 1 a", L"没有对话框可以接受"}));

// Numbers a user types, at each kind of prompt: taken, or refused with a
// message while the prompt keeps asking (interactive) and its value stays.
enum class Asked { kReal, kDist, kPoint };

struct Typed {
  Asked asked;
  const wchar_t* answer;
  const wchar_t* message;  // null when the answer is taken
  double value;            // the value taken (x for a point)
};

class TypedNumbers : public Prompts, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedNumbers, AreTakenOrRefusedWithAMessage) {
  const Typed& c = GetParam();
  // A good answer follows the one under test, in the form the prompt needs, so a refused case
  // finishes with 7.
  script(std::wstring(c.answer) + (c.asked == Asked::kPoint ? L"\n7,0\n" : L"\n7\n"), true);
  double got = -1;
  int status = RTERROR;
  ads_point origin = {0, 0, 0};
  if (c.asked == Asked::kReal) status = acedGetReal(L"\n树冠半径:", &got);
  if (c.asked == Asked::kDist) status = acedGetDist(origin, L"\n宽度:", &got);
  if (c.asked == Asked::kPoint) {
    ads_point p = {-1, -1, -1};
    status = acedGetPoint(nullptr, L"\n起点:", p);
    got = p[0];
  }
  ASSERT_EQ(status, RTNORM);
  if (c.message) {
    EXPECT_NE(output.find(std::wstring(L"\n") + c.message), std::wstring::npos) << output;
    // The prompt asked again and took the next answer.
    EXPECT_DOUBLE_EQ(got, 7);
  } else {
    // The messages about a wrong kind of answer begin with this word, so its absence shows that
    // the first answer was taken.
    EXPECT_EQ(output.find(L"需要"), std::wstring::npos) << output;
    EXPECT_DOUBLE_EQ(got, c.value);
  }
}

// The limit itself is allowed: 1e10 and -1e10 are taken, 1e11 is not.
constexpr const wchar_t* kBeyond = L"数值超出范围：坐标和尺寸的绝对值不能大于 1E+10。";

// 1e308 is a finite number and is refused for its size, whereas 1e999 overflows and does not count
// as a number. The size rule also covers z, relative polar points and points given at a distance
// prompt. There, 3,4 is measured from the origin and gives 5.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedNumbers,
    ::testing::Values(Typed{Asked::kReal, L"2.5", nullptr, 2.5}, Typed{Asked::kReal, L"1e3", nullptr, 1000},
                      Typed{Asked::kReal, L"1e10", nullptr, 1e10}, Typed{Asked::kReal, L"-1e10", nullptr, -1e10},
                      Typed{Asked::kReal, L"1e308", kBeyond, 0}, Typed{Asked::kReal, L"-1e11", kBeyond, 0},
                      Typed{Asked::kReal, L"1e999", L"需要数值。", 0}, Typed{Asked::kReal, L"abc", L"需要数值。", 0},
                      Typed{Asked::kReal, L"1,5", L"需要数值。", 0}, Typed{Asked::kDist, L"99999999999", kBeyond, 0},
                      Typed{Asked::kDist, L"1e308,0", kBeyond, 0}, Typed{Asked::kDist, L"3,4", nullptr, 5},
                      Typed{Asked::kPoint, L"1e308,0", kBeyond, 0}, Typed{Asked::kPoint, L"0,0,1e11", kBeyond, 0},
                      Typed{Asked::kPoint, L"@1e308<0", kBeyond, 0}, Typed{Asked::kPoint, L"1e10,-1e10", nullptr, 1e10},
                      Typed{Asked::kPoint, L"nan,0", L"需要点。", 0}));

TEST_F(Prompts, InteractiveSessionPromptsAgain) {
  script(L"abc\n4\n", true);
  ads_real r = 0;
  ASSERT_EQ(acedGetReal(L"\n宽度:", &r), RTNORM);
  EXPECT_DOUBLE_EQ(r, 4);
  // An interactive session does not echo the answers, so the output holds the prompt, the refusal
  // and the prompt again.
  EXPECT_EQ(output, L"\n宽度:\n需要数值。\n宽度:");
}

TEST_F(Prompts, PointWhereKeywordIsDueIsRejected) {
  script(L"1,1\n");
  acedInitGet(0, L"Y N ");
  ACHAR kw[8] = L"1";
  EXPECT_EQ(acedGetKword(L"\n是否标注[Y/N]:", kw), RTCAN);
  // The buffer keeps its preset text, so callers can put a default there before asking.
  EXPECT_STREQ(kw, L"1");
  EXPECT_NE(line().failure().find(L"无效的选项关键字。"), std::wstring::npos);
}

TEST_F(Prompts, KeywordPromptLeavesBufferOnEnter) {
  script(L"\nn\n");
  ACHAR kw[8] = L"1";
  acedInitGet(0, L"Y N ");
  EXPECT_EQ(acedGetKword(L"\n是否?", kw), RTNONE);
  EXPECT_STREQ(kw, L"1");
  // Set again because the first prompt used up the keyword list, even though it was answered with
  // Enter.
  acedInitGet(0, L"Y N ");
  EXPECT_EQ(acedGetKword(L"\n是否?", kw), RTNORM);
  EXPECT_STREQ(kw, L"N");
}

TEST_F(Prompts, StringsWithAndWithoutSpaces) {
  script(L"视窗 一\nab cd\n");
  ACHAR text[64];
  ASSERT_EQ(acedGetString(1, L"\n名称:", text, 64), RTNORM);
  EXPECT_STREQ(text, L"视窗 一");
  // With 0 a space ends the answer, so ab is taken and cd waits for the next prompt. With 1, as
  // above, the space belongs to the text.
  ASSERT_EQ(acedGetString(0, L"\n名称:", text, 64), RTNORM);
  EXPECT_STREQ(text, L"ab");
  ASSERT_EQ(acedGetString(0, L"\n名称:", text, 64), RTNORM);
  EXPECT_STREQ(text, L"cd");
}

// A buffer of 4 takes 3 characters: a longer answer is said to be too long,
// never cut short. A script's run ends there; at a terminal it is asked again.
TEST_F(Prompts, StringLongerThanTheBufferIsRefused) {
  script(L"abcd\n");
  ACHAR text[4] = L"x";
  EXPECT_EQ(acedGetString(1, L"\n名称:", text, 4), RTCAN);
  EXPECT_STREQ(text, L"x");
  EXPECT_EQ(output, L"\n名称:abcd\n输入过长: 最多 3 个字符");
  EXPECT_NE(line().failure().find(L"输入过长: 最多 3 个字符"), std::wstring::npos);

  // Output gathers across scripts, so it is emptied before the exact comparison below. The new
  // script also starts without the failure of the previous one.
  output.clear();
  script(L"abcd\nabc\n", true);
  ASSERT_EQ(acedGetString(1, L"\n名称:", text, 4), RTNORM);
  EXPECT_STREQ(text, L"abc");
  EXPECT_EQ(output, L"\n名称:\n输入过长: 最多 3 个字符\n名称:");
  EXPECT_FALSE(line().failed());
}

TEST_F(Prompts, DistanceAndAngleFromPoints) {
  script(L"3,4\n0,10\n45\n");
  ads_point base = {0, 0, 0};
  ads_real r = 0;
  ASSERT_EQ(acedGetDist(base, L"\n距离:", &r), RTNORM);
  EXPECT_DOUBLE_EQ(r, 5);
  // The point 0,10 lies straight above the base, which gives a quarter turn.
  ASSERT_EQ(acedGetAngle(base, L"\n角度:", &r), RTNORM);
  EXPECT_DOUBLE_EQ(r, std::numbers::pi / 2);
  // A typed number is read as degrees and returned in radians, so 45 gives pi / 4.
  ASSERT_EQ(acedGetOrient(base, L"\n角度:", &r), RTNORM);
  EXPECT_DOUBLE_EQ(r, std::numbers::pi / 4);
}

TEST_F(Prompts, DistanceWithoutBaseAsksForTheSecondPoint) {
  script(L"1,1\n4,5\n");
  ads_real r = 0;
  ASSERT_EQ(acedGetDist(nullptr, L"\n距离:", &r), RTNORM);
  // Without a base the first answer serves as one: from 1,1 to 4,5 is 3 across and 4 up, so 5.
  EXPECT_DOUBLE_EQ(r, 5);
  EXPECT_NE(output.find(L"指定第二点"), std::wstring::npos);
}

TEST_F(Prompts, IntegerOutOfSixteenBitsIsRejected) {
  script(L"40000\n");
  int i = 0;
  EXPECT_EQ(acedGetInt(L"\n个数:", &i), RTCAN);
  // The message names the largest integer accepted, 32767, which 40000 exceeds.
  EXPECT_NE(line().failure().find(L"32767"), std::wstring::npos);
}

TEST_F(Prompts, OtherInputIsTakenAsAKeyword) {
  script(L"anything\n");
  // RSG_OTHER lets text that is neither a point nor a listed keyword through; it comes back as
  // typed under the keyword status.
  acedInitGet(RSG_OTHER, L"Done");
  ads_point p;
  ASSERT_EQ(acedGetPoint(nullptr, L"\n点:", p), RTKWORD);
  ACHAR text[32];
  acedGetInput(text);
  EXPECT_STREQ(text, L"anything");
}

}  // namespace
