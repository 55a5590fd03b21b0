/*
 * Checks the linetype parser on short texts, then the linetype files of the install folder and the
 * source tree. The file tests read through readOrFail and compare whole sets with expectScaled,
 * which takes complex elements apart through shapeParts, so that lengths and options can differ by
 * a unit factor while the remaining text must be equal. The install folder has to be filled before
 * they run.
 */
#include "patterns/linetype_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "rx/text_codec.h"

using gi::DefinitionError;
using gi::Linetype;

namespace {

const std::filesystem::path kInstallImage = std::filesystem::path(KORVEL_BINARY_DIR) / "install";
// The source data, unlike kInstallImage, which holds the files as installed.
const std::filesystem::path kLinetypeData = std::filesystem::path(KORVEL_SOURCE_DIR) / "data" / "linetypes";

// Uses EXPECT because a GoogleTest ASSERT needs a function returning void. After a failed read the
// list comes back empty, so callers must not index it unchecked.
std::vector<Linetype> readOrFail(const std::filesystem::path& path) {
  std::vector<Linetype> linetypes;
  DefinitionError error;
  EXPECT_EQ(gi::readLinetypeFile(path, linetypes, &error), Acad::eOk)
      << path << ":" << error.line << ": " << korvelToUtf8(error.message);
  return linetypes;
}

// The numbers of a complex element's options (S=, X=, ...) and the rest of its text.
std::pair<std::map<std::wstring, double>, std::wstring> shapeParts(const std::wstring& shape) {
  std::map<std::wstring, double> options;
  std::wstring rest;
  for (const std::wstring& field : gi::definitionFields(shape)) {
    const std::size_t equals = field.find(L'=');
    if (equals == std::wstring::npos) {
      // Fields without '=' are joined in order: "G",STANDARD,S=.1 gives the rest "G",STANDARD, and
      // the option S = .1.
      rest += field + L",";
      continue;
    }
    // An unreadable number becomes NAN, which fails every EXPECT_NEAR and so cannot slip through.
    options[field.substr(0, equals)] = gi::definitionNumber(field.substr(equals + 1)).value_or(NAN);
  }
  return {options, rest};
}

// b is a with every length multiplied by factor.
void expectScaled(const Linetype& a, const Linetype& b, double factor) {
  // Guards the indexing below. In a helper, ASSERT leaves just the helper, so the caller goes on
  // to its next linetype.
  ASSERT_EQ(a.elements.size(), b.elements.size()) << korvelToUtf8(a.name);
  for (std::size_t i = 0; i < a.elements.size(); ++i) {
    const auto& x = a.elements[i];
    const auto& y = b.elements[i];
    // Complex elements have length 0 on both sides and pass here; their options are compared
    // below. The tolerance allows for decimals rounded in the files.
    EXPECT_NEAR(x.length * factor, y.length, 1e-4) << korvelToUtf8(a.name) << " element " << i;
    const auto [xOptions, xRest] = shapeParts(x.shape);
    const auto [yOptions, yRest] = shapeParts(y.shape);
    EXPECT_EQ(xRest, yRest);
    for (const auto& [key, value] : xOptions) {
      // R, A and U are rotation angles and do not change with the unit; the other options, such as
      // S, X and Y, scale like lengths.
      const double scale = key == L"R" || key == L"A" || key == L"U" ? 1.0 : factor;
      EXPECT_NEAR(value * scale, yOptions.at(key), 1e-4) << korvelToUtf8(a.name) << " " << korvelToUtf8(key);
    }
  }
}

}  // namespace

TEST(LinetypeFile, ParsesPlainAndComplexElements) {
  const std::string text =
      ";; pipes\r\n"
      "*GAS_PIPE,燃气 ---- G ----\r\n"
      "A,.5,-.2,[\"G\",STANDARD,S=.1,R=0.0,X=-0.05,Y=-.05],-.2\r\n"
      "*dot\n"
      "a,0,-.25\n";
  std::vector<Linetype> linetypes;
  DefinitionError error;
  ASSERT_EQ(gi::parseLinetypes(text, linetypes, &error), Acad::eOk) << error.line;
  ASSERT_EQ(linetypes.size(), 2u);
  const Linetype& gas = linetypes[0];
  EXPECT_EQ(gas.description, L"燃气 ---- G ----");
  ASSERT_EQ(gas.elements.size(), 4u);
  EXPECT_TRUE(gas.elements[2].isComplex());
  // The brackets are gone, but the commas inside them are kept and have not split the element.
  EXPECT_EQ(gas.elements[2].shape, L"\"G\",STANDARD,S=.1,R=0.0,X=-0.05,Y=-.05");
  // .5 + .2 + .2; the bracketed element adds nothing.
  EXPECT_DOUBLE_EQ(gas.patternLength(), 0.9);
  // Compares addresses: the result must be the entry in the list itself, found although the file
  // spells it "dot".
  EXPECT_EQ(gi::findLinetype(linetypes, L"DOT"), &linetypes[1]);
  EXPECT_EQ(gi::findLinetype(linetypes, L"DASHED"), nullptr);
}

TEST(LinetypeFile, MalformedFilesNameTheLine) {
  struct Case {
    const char* text;
    int line;
    const wchar_t* message;
  };
  const std::vector<Case> cases = {
      {"A,.5,-.25\n", 1, L"before any"},
      {"*X\n*Y\nA,1,-1\n", 2, L"X has no definition"},
      {"*X,last\n", 1, L"X has no definition"},
      {"*X\nA,1,-1\nA,1,-1\n", 3, L"second definition"},
      {"*X\nB,1,-1\n", 2, L"alignment"},
      {"*X\nA\n", 2, L"no dashes"},
      {"*X\nA,1,-1,one\n", 2, L"element 3 is not a number"},
      {"*X\nA,1,[\"T\",STANDARD,S=1\n", 2, L"unclosed"},
      {"*X\nA,1,[ ],-1\n", 2, L"empty [ ]"},
      {"*X\nA,-1,1\n", 2, L"not a gap"},
      {"*\nA,1\n", 1, L"no name"},
      {"*X\nA,1\n*x\nA,2\n", 3, L"defined twice"},
  };
  for (const Case& c : cases) {
    std::vector<Linetype> linetypes;
    DefinitionError error;
    EXPECT_EQ(gi::parseLinetypes(c.text, linetypes, &error), Acad::eInvalidInput) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_NE(error.message.find(c.message), std::wstring::npos) << c.text << korvelToUtf8(error.message);
  }
}

TEST(LinetypeFile, EveryLinetypeTheSystemNamesIsInBothStandardFiles) {
  const std::vector<std::wstring> names = {L"CENTER2", L"CENTERX2",       L"HIDDEN",         L"HIDDENX2",
                                           L"DASHED",  L"ACAD_ISO02W100", L"Acad_iso11w100", L"PIPE_WATER"};
  const auto searchPath = gi::linetypeSearchPath(kInstallImage);
  // The two spellings differ in case, so a lookup that ignores case is needed whichever way the
  // installed files are written.
  for (const wchar_t* file : {L"acad.lin", L"ACADISO.LIN"}) {
    const std::filesystem::path path = gi::findLinetypeFile(file, searchPath);
    ASSERT_FALSE(path.empty()) << korvelToUtf8(file);
    const std::vector<Linetype> linetypes = readOrFail(path);
    for (const std::wstring& name : names) {
      const Linetype* linetype = gi::findLinetype(linetypes, name);
      ASSERT_NE(linetype, nullptr) << korvelToUtf8(name) << " in " << path;
      // A length above zero needs at least one plain dash or gap; dots and complex elements alone
      // would give 0.
      EXPECT_GT(linetype->patternLength(), 0.0);
    }
  }
  EXPECT_TRUE(gi::findLinetypeFile(L"none.lin", searchPath).empty());
}

TEST(LinetypeFile, StandardFilesAreOneSetInInchesAndMillimetres) {
  const std::vector<Linetype> korvel = readOrFail(kLinetypeData / "korvel.lin");
  const std::vector<Linetype> inches = readOrFail(kLinetypeData / "acad.lin");
  const std::vector<Linetype> millimetres = readOrFail(kLinetypeData / "acadiso.lin");
  ASSERT_EQ(korvel.size(), inches.size());
  ASSERT_EQ(korvel.size(), millimetres.size());
  // Entries are paired by index, so the three files must list their linetypes in the same order.
  for (std::size_t i = 0; i < korvel.size(); ++i) {
    EXPECT_EQ(korvel[i].name, inches[i].name);
    EXPECT_EQ(korvel[i].name, millimetres[i].name);
    expectScaled(korvel[i], inches[i], 1.0);
    // 25.4 millimetres to the inch: a dash of .5 must read 12.7 here.
    expectScaled(korvel[i], millimetres[i], 25.4);
  }
}

TEST(LinetypeFile, PipeLinetypesLoadFromTheStandardFile) {
  // The pipe dialog offers the pipe library's linetypes; the one chosen is
  // then loaded by name from the standard file, so each must be there alike.
  const std::vector<Linetype> pipes = readOrFail(kInstallImage / "线型库" / "tarvo.LIN");
  const std::vector<Linetype> standard = readOrFail(kInstallImage / "Support" / "acad.lin");
  // An empty library would make the loop below pass without checking anything.
  ASSERT_FALSE(pipes.empty());
  for (const Linetype& pipe : pipes) {
    // Looked up by name and not by index, so the standard file may hold more linetypes and in
    // another order.
    const Linetype* same = gi::findLinetype(standard, pipe.name);
    ASSERT_NE(same, nullptr) << korvelToUtf8(pipe.name);
    expectScaled(pipe, *same, 1.0);
  }
}
