#include "ui/cstring.h"

#include <gtest/gtest.h>

#include "ui/resources.h"

namespace {

struct FormatCase {
  const char* name;
  CString actual;
  const wchar_t* expected;
};

CString fmt(const wchar_t* format, auto... args) {
  CString s;
  s.Format(format, args...);
  return s;
}

TEST(CStringFormat, FollowsTheDesktopRulesForWideFormats) {
  const CString wide = L"道路";
  const FormatCase cases[] = {
      {"wide %s", fmt(L"[%s]", L"绿地"), L"[绿地]"},
      {"CString argument", fmt(L"<%s>地块", wide), L"<道路>地块"},
      {"narrow %S is UTF-8", fmt(L"%S|%hs", "树木", "ab"), L"树木|ab"},
      {"wide %ls in %S", fmt(L"%lS", L"x"), L"x"},
      {"%c and %C", fmt(L"%c%C", L'园', 'A'), L"园A"},
      {"string width and precision", fmt(L"[%5s][%-4s][%.2s]", L"ab", L"c", L"中文字"), L"[   ab][c   ][中文]"},
      {"star width", fmt(L"[%*d][%-*d]", 4, 7, 3, 1), L"[   7][1  ]"},
      {"star precision", fmt(L"%.*f", 2, 3.14159), L"3.14"},
      {"integers", fmt(L"%d %i %u %x %X %o %05d %+d", -3, 4, 5u, 255, 255, 8, 42, 9), L"-3 4 5 ff FF 10 00042 +9"},
      {"%ld is 32-bit", fmt(L"%ld %lu", -5L, 7UL), L"-5 7"},
      {"%I64d and %lld", fmt(L"%I64d %lld %I64u", 1234567890123LL, -9LL, 18446744073709551615ULL),
       L"1234567890123 -9 18446744073709551615"},
      {"%G", fmt(L"%G %G %G %G", 1.5, 0.0001, 1e20, 100000.0), L"1.5 0.0001 1E+20 100000"},
      {"%g %e %E", fmt(L"%g %e %E", 2.5e-7, 1234.5, 0.5), L"2.5e-07 1.234500e+03 5.000000E-01"},
      {"%f precision", fmt(L"%.3f %10.2f %-8.1f|", 1.0 / 3, -2.5, 7.25), L"0.333      -2.50 7.2     |"},
      {"%lf is double", fmt(L"%lf", 1.25), L"1.250000"},
      {"percent", fmt(L"100%% %d%%", 5), L"100% 5%"},
      {"null strings", fmt(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
      {"Chinese text around numbers", fmt(L"面积为: %.2f平方米", 12.345), L"面积为: 12.35平方米"},
  };
  for (const auto& c : cases) EXPECT_STREQ(c.actual, c.expected) << c.name;
}

TEST(CStringFormat, AppendFormatKeepsTheText) {
  CString s = L"x=";
  s.AppendFormat(L"%d,%s", 3, L"y");
  EXPECT_STREQ(s, L"x=3,y");
  s.Format(L"%p", reinterpret_cast<void*>(0xAB));
  EXPECT_EQ(s.GetLength(), static_cast<int>(sizeof(void*) * 2));
  EXPECT_STREQ(s.Right(2), L"AB");
}

TEST(CString, NarrowConstructionIsUtf8) {
  CString s("地块A");
  EXPECT_EQ(s.GetLength(), 3);
  EXPECT_EQ(s, L"地块A");
  EXPECT_EQ(s.utf8(), "地块A");
}

TEST(CString, MidLeftRightClampOutOfRange) {
  CString s = L"abcdef";
  EXPECT_STREQ(s.Mid(2, 3), L"cde");
  EXPECT_STREQ(s.Mid(4, 10), L"ef");
  EXPECT_STREQ(s.Mid(-2, 3), L"abc");
  EXPECT_STREQ(s.Mid(10), L"");
  EXPECT_STREQ(s.Mid(1, -1), L"");
  EXPECT_STREQ(s.Left(-1), L"");
  EXPECT_STREQ(s.Left(99), L"abcdef");
  EXPECT_STREQ(s.Right(2), L"ef");
  EXPECT_STREQ(s.Right(99), L"abcdef");
  EXPECT_EQ(s.GetAt(99), L'\0');
}

TEST(CString, TokenizeSkipsRepeatedDelimitersAndEndsWithMinusOne) {
  CString s = L",,a,b;;c,";
  int pos = 0;
  std::vector<std::wstring> tokens;
  for (CString t = s.Tokenize(L",;", pos); pos != -1; t = s.Tokenize(L",;", pos)) tokens.push_back(t.str());
  EXPECT_EQ(tokens, (std::vector<std::wstring>{L"a", L"b", L"c"}));
  pos = 0;
  EXPECT_STREQ(CString(L",,").Tokenize(L",", pos), L"");
  EXPECT_EQ(pos, -1);
}

TEST(CString, SearchAndEdit) {
  CString s = L"a\\b\\c.dwg";
  EXPECT_EQ(s.Find(L'\\'), 1);
  EXPECT_EQ(s.Find(L'\\', 2), 3);
  EXPECT_EQ(s.Find(L".dwg"), 5);
  EXPECT_EQ(s.ReverseFind(L'\\'), 3);
  EXPECT_EQ(s.FindOneOf(L".c"), 4);
  EXPECT_EQ(s.Find(L"zz"), -1);
  EXPECT_EQ(s.Replace(L"\\", L"/"), 2);
  EXPECT_STREQ(s, L"a/b/c.dwg");
  EXPECT_EQ(s.Replace(L".dwg", L".dxf"), 1);
  EXPECT_EQ(s.Remove(L'/'), 2);
  EXPECT_STREQ(s, L"abc.dxf");
  EXPECT_EQ(s.Insert(0, L"x"), 8);
  EXPECT_EQ(s.Insert(99, L'!'), 9);
  EXPECT_EQ(s.Delete(1, 3), 6);
  EXPECT_STREQ(s, L"x.dxf!");
  EXPECT_STREQ(s.MakeUpper(), L"X.DXF!");
  EXPECT_STREQ(s.MakeLower(), L"x.dxf!");
}

TEST(CString, TrimAndSpan) {
  CString s = L"  \t地块 \r\n";
  EXPECT_STREQ(s.Trim(), L"地块");
  CString t = L"xx12xyx";
  EXPECT_STREQ(t.Trim(L"xy"), L"12");
  CString u = L"00120";
  EXPECT_STREQ(u.TrimLeft(L'0'), L"120");
  EXPECT_STREQ(CString(L"123abc").SpanIncluding(L"0123456789"), L"123");
  EXPECT_STREQ(CString(L"name=value").SpanExcluding(L"="), L"name");
}

TEST(CString, ComparisonAndConcatenation) {
  CString a = L"Road";
  EXPECT_TRUE(a == L"Road");
  EXPECT_TRUE(L"Road" == a);
  EXPECT_EQ(a.Compare(L"Roads"), -1);
  EXPECT_EQ(a.CompareNoCase(L"rOAD"), 0);
  EXPECT_TRUE(CString(L"a") < CString(L"b"));
  using Pair = std::pair<CString, CString>;
  EXPECT_TRUE(Pair(L"b", L"a") > Pair(L"a", L"z"));
  CString b = a + L"-" + CString(L"1") + L'x';
  b += L"道";
  EXPECT_STREQ(b, L"Road-1x道");
  const wchar_t* p = b;
  EXPECT_EQ(p[0], L'R');
  EXPECT_EQ(b[1], L'o');
}

TEST(CString, BufferAccess) {
  CString s;
  wchar_t* buf = s.GetBuffer(10);
  std::wcscpy(buf, L"abc");
  s.ReleaseBuffer();
  EXPECT_EQ(s.GetLength(), 3);
  buf = s.GetBufferSetLength(5);
  buf[3] = L'd', buf[4] = L'e';
  s.ReleaseBuffer(5);
  EXPECT_STREQ(s, L"abcde");
}

TEST(CString, LoadStringSearchesTheCurrentModuleFirst) {
  HINSTANCE a = korvelModuleHandle(L"moduleA.arx");
  HINSTANCE b = korvelModuleHandle(L"moduleB.arx");
  korvelAddString(a, 101, L"选择保存路径...");
  korvelAddString(b, 101, L"other");
  HINSTANCE before = AfxGetResourceHandle();
  AfxSetResourceHandle(b);
  CString s;
  EXPECT_TRUE(s.LoadString(101));
  EXPECT_STREQ(s, L"other");
  AfxSetResourceHandle(a);
  s.Format(101u);
  EXPECT_STREQ(s, L"选择保存路径...");
  EXPECT_FALSE(s.LoadString(99999));
  AfxSetResourceHandle(before);
}

}  // namespace
