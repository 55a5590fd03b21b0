/*
 * Checks the hatch pattern reader on three kinds of input: text held in the tests, the files of
 * the install folder, and small files written to a TempFolder for lookups by name. The parser
 * tests compare the parsed values, or the line and message of the refusal. The tests on
 * kInstallImage need that folder to be filled before they run, while the others bring their own
 * data.
 */
#include "patterns/hatch_pattern_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "testing/temp_folder.h"
#include "rx/text_codec.h"

using gi::DefinitionError;
using gi::HatchPattern;

namespace {

// Lies in the build tree, so these tests see the files as installed and not as they stand in the
// sources.
const std::filesystem::path kInstallImage = std::filesystem::path(KORVEL_BINARY_DIR) / "install";

}  // namespace

// One text mixes a byte order mark, CRLF and LF line ends, a blank line, comments, signs, an
// exponent and numbers without a leading zero.
TEST(HatchPatternFile, ParsesHeadersFamiliesAndDashes) {
  const std::string text =
      "\xef\xbb\xbf; two patterns\r\n"
      "*Brick-A, Bricks; with a comment\r\n"
      "0, 0,0, 0,.25\r\n"
      "\r\n"
      "90, 0,0, .25,.25, .25,-.25 ; joints\r\n"
      "*点阵\n"
      "+45, -1.5,2e-1, 0.5,+.5, 0,-.1\n";
  std::vector<HatchPattern> patterns;
  DefinitionError error;
  ASSERT_EQ(gi::parseHatchPatterns(text, patterns, &error), Acad::eOk) << error.line;
  ASSERT_EQ(patterns.size(), 2u);
  EXPECT_EQ(patterns[0].name, L"Brick-A");
  // The comment is cut off before the header is split, so "; with a comment" leaves no trace in
  // the description.
  EXPECT_EQ(patterns[0].description, L"Bricks");
  ASSERT_EQ(patterns[0].families.size(), 2u);
  // "0, 0,0, 0,.25" ends after its five required fields: angle, origin x and y, offset x and y. No
  // dashes means a continuous line.
  EXPECT_TRUE(patterns[0].families[0].dashes.empty());
  EXPECT_DOUBLE_EQ(patterns[0].families[1].angle, 90.0);
  // Exact comparison holds because the parser and the compiler round the same decimal to the same
  // double.
  EXPECT_EQ(patterns[0].families[1].dashes, (std::vector<double>{.25, -.25}));
  EXPECT_EQ(patterns[1].name, L"点阵");
  EXPECT_EQ(patterns[1].description, L"");
  const gi::PatternFamily& dots = patterns[1].families[0];
  EXPECT_DOUBLE_EQ(dots.angle, 45.0);
  EXPECT_DOUBLE_EQ(dots.origin.x, -1.5);
  EXPECT_DOUBLE_EQ(dots.origin.y, 0.2);
  EXPECT_DOUBLE_EQ(dots.offset.x, 0.5);
  EXPECT_DOUBLE_EQ(dots.offset.y, 0.5);
  EXPECT_EQ(dots.dashes, (std::vector<double>{0, -.1}));
}

TEST(HatchPatternFile, MalformedFilesNameTheLine) {
  struct Case {
    const char* text;
    int line;
    const wchar_t* message;
  };
  const std::vector<Case> cases = {
      {"; comment\n0, 0,0, 0,1\n", 2, L"before any"},
      {"*A\n0, 0,0, 0\n", 2, L"needs angle"},
      {"*A\n0, 0,0, 0,x1\n", 2, L"field 5 is not a number"},
      {"*A\n0, 0,0, 0,1, .5,,-.5\n", 2, L"field 7 is not a number"},
      {"*A\n0, 0,0, 0,1\n* , no name\n0,0,0,0,1\n", 3, L"has no name"},
      {"*A\n*B\n0,0,0,0,1\n", 2, L"A has no line families"},
      {"*A\n0,0,0,0,1\n*B, last\n; nothing follows\n", 3, L"B has no line families"},
      {"*A\n0,0,0,0,1\n*a\n0,0,0,0,1\n", 3, L"defined twice"},
  };
  for (const Case& c : cases) {
    // Starts with one entry, so a parser that cleared or filled the list before failing would be
    // noticed below.
    std::vector<HatchPattern> patterns{HatchPattern{L"kept", L"", {}}};
    DefinitionError error;
    EXPECT_EQ(gi::parseHatchPatterns(c.text, patterns, &error), Acad::eInvalidInput) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    // Compares a fragment, so the wording around it can change without touching the table.
    EXPECT_NE(error.message.find(c.message), std::wstring::npos) << c.text;
    EXPECT_EQ(patterns.size(), 1u) << "the caller's list is left alone";
  }
}

TEST(HatchPatternFile, DesktopFilesInGbkAreRead) {
  // "*地块, 居住" and a family, in the desktop programs' code page.
  std::vector<HatchPattern> patterns;
  // 0xB5 cannot start a UTF-8 sequence, so decoding as UTF-8 fails and the GBK path is taken.
  ASSERT_EQ(gi::parseHatchPatterns("*\xb5\xd8\xbf\xe9, \xbe\xd3\xd7\xa1\r\n45, 0,0, 0,1\r\n", patterns), Acad::eOk);
  EXPECT_EQ(patterns.at(0).name, L"地块");
  EXPECT_EQ(patterns.at(0).description, L"居住");
}

TEST(HatchPatternFile, EveryPatternTheSystemNamesIsInstalled) {
  // "ar-conc" and "solid" repeat earlier names in lower case, to check that lookup ignores case.
  const std::vector<std::wstring> names = {
      L"SOLID", L"LINE",     L"AR-CONC",  L"DOLMIT",   L"ANSI31", L"GRAVEL", L"居住", L"公共",    L"工业",
      L"仓储",  L"对外交通", L"道路广场", L"公用设施", L"绿地",   L"特殊",   L"水域", L"ar-conc", L"solid",
  };
  const auto searchPath = gi::hatchPatternSearchPath(kInstallImage);
  for (const std::wstring& name : names) {
    HatchPattern pattern;
    DefinitionError error;
    // EXPECT lets the loop go on, so one run lists all the names that fail.
    EXPECT_EQ(gi::findHatchPattern(name, searchPath, pattern, &error), Acad::eOk) << korvelToUtf8(name);
    EXPECT_TRUE(gi::sameNameNoCase(pattern.name, name));
    EXPECT_FALSE(pattern.families.empty());
  }
}

TEST(HatchPatternFile, PatternFolderFilesDefineThePatternOfTheirName) {
  // The fill dialogs list the folder's file names as pattern names and group
  // the material patterns by these prefixes, listing names longer than them.
  const std::vector<std::wstring> prefixes = {L"预制砼板", L"砼地砖", L"石料", L"粘土砖"};
  const std::vector<std::wstring> names = {L"居住",     L"公共",    L"工业",  L"仓储",  L"对外交通",  L"道路广场",
                                           L"公用设施", L"绿地",    L"特殊",  L"水域",  L"预制砼板1", L"预制砼板2",
                                           L"砼地砖1",  L"砼地砖2", L"石料1", L"石料2", L"粘土砖1",   L"粘土砖2"};
  for (const std::wstring& name : names) {
    std::vector<HatchPattern> patterns;
    DefinitionError error;
    const auto file = kInstallImage / "填充图案" / (korvelToUtf8(name) + ".pat");
    ASSERT_EQ(gi::readHatchPatternFile(file, patterns, &error), Acad::eOk) << file;
    // Must be an ASSERT: the next line indexes the list.
    ASSERT_EQ(patterns.size(), 1u) << file;
    EXPECT_EQ(patterns[0].name, name);
  }
  // The folder itself, as the dialogs list it, holds each group's patterns.
  std::vector<std::wstring> listed;
  for (const auto& entry : std::filesystem::directory_iterator(kInstallImage / "填充图案"))
    if (entry.path().extension() == ".pat") listed.push_back(korvelFromUtf8(entry.path().stem().string()));
  for (const std::wstring& prefix : prefixes) {
    std::vector<std::wstring> grouped;
    // A name equal to its prefix is left out, as in the dialogs: "石料" alone would not count, "石料1"
    // does.
    for (const std::wstring& name : listed)
      if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) grouped.push_back(name);
    // directory_iterator gives entries in no fixed order, so they are sorted before the
    // comparison.
    std::sort(grouped.begin(), grouped.end());
    // Exactly two patterns are expected in each group; installing a third such as "石料3" means
    // extending this test.
    EXPECT_EQ(grouped, (std::vector<std::wstring>{prefix + L"1", prefix + L"2"})) << korvelToUtf8(prefix);
  }
}

TEST(HatchPatternFile, SearchPathOrderAndDamage) {
  TempFolder folder;
  const auto first = folder.path() / "first";
  const auto second = folder.path() / "second";
  // The file name differs from the requested "stripes" in case, and its description tells it apart
  // from the pattern of the same name in lib.pat.
  folder.write("first/Stripes.PAT", "*STRIPES, own file\n0, 0,0, 0,2\n");
  folder.write("first/zz-broken.pat", "*BROKEN\nnot a family\n");
  folder.write("second/lib.pat", "*STRIPES, library\n0, 0,0, 0,1\n*DOTS\n0, 0,0, 1,1, 0,-1\n");
  folder.write("second/Damaged.pat", "*DAMAGED\n0, 0,0\n");
  const std::vector<std::filesystem::path> searchPath = {first, second};

  HatchPattern pattern;
  DefinitionError error;
  ASSERT_EQ(gi::findHatchPattern(L"stripes", searchPath, pattern, &error), Acad::eOk);
  EXPECT_EQ(pattern.description, L"own file") << "the file named after the pattern comes first";
  // A damaged file that does not hold the pattern does not hide it.
  ASSERT_EQ(gi::findHatchPattern(L"DOTS", searchPath, pattern, &error), Acad::eOk);
  EXPECT_EQ(pattern.families[0].dashes, (std::vector<double>{0, -1}));
  // The file named after the pattern is damaged: that is the answer, with its place.
  EXPECT_EQ(gi::findHatchPattern(L"damaged", searchPath, pattern, &error), Acad::eInvalidInput);
  EXPECT_EQ(error.file, second / "Damaged.pat");
  EXPECT_EQ(error.line, 2);
  // Not found anywhere, but a file could not be read: the damage is reported.
  EXPECT_EQ(gi::findHatchPattern(L"NONE", searchPath, pattern, &error), Acad::eInvalidInput);
  // Both folders hold a damaged file; the one met first along the search path is reported.
  EXPECT_EQ(error.file, first / "zz-broken.pat");
  // A folder that does not exist counts as holding no patterns, not as damage.
  EXPECT_EQ(gi::findHatchPattern(L"NONE", {second / "missing"}, pattern, &error), Acad::eKeyNotFound);
}

// Every hatch of a drawing asks for its pattern: a name is looked up once in
// a run, and a file that changed is read again for names not yet asked for.
TEST(HatchPatternFile, ANameIsLookedUpOnceAndAChangedFileReadAgainForOtherNames) {
  TempFolder folder;
  const std::filesystem::path file = folder.write("changing.pat", "*CHANGING\n0, 0,0, 0,1\n");
  const std::vector<std::filesystem::path> searchPath{folder.path()};
  HatchPattern pattern;
  ASSERT_EQ(gi::findHatchPattern(L"CHANGING", searchPath, pattern), Acad::eOk);
  EXPECT_EQ(pattern.families.size(), 1u);
  // Asked before the file is rewritten, so the answer "not found" is already given when the name
  // is looked up again below.
  EXPECT_EQ(gi::findHatchPattern(L"ADDED", searchPath, pattern), Acad::eKeyNotFound);
  const auto before = std::filesystem::last_write_time(file);
  folder.write("changing.pat", "*CHANGING\n0, 0,0, 0,1\n90, 0,0, 0,1\n*LATER\n0, 0,0, 0,2\n");
  // Set forward explicitly, since two quick writes may get the same time stamp and the change
  // would then not show in it.
  std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
  ASSERT_EQ(gi::findHatchPattern(L"changing", searchPath, pattern), Acad::eOk);
  // The file now gives CHANGING two families; a count of one shows that the earlier answer was
  // reused, also for a name in other case.
  EXPECT_EQ(pattern.families.size(), 1u);
  EXPECT_EQ(gi::findHatchPattern(L"ADDED", searchPath, pattern), Acad::eKeyNotFound);
  // LATER has not been asked for before and exists only in the rewritten file, so finding it
  // proves a second read.
  ASSERT_EQ(gi::findHatchPattern(L"LATER", searchPath, pattern), Acad::eOk);
  EXPECT_EQ(pattern.families.at(0).offset.y, 2.0);
}
