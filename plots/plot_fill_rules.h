#pragma once
// The rules of plot fills that need no drawing: the fixed fill table of the ten main land-use classes, the
// names of the fill layers, which layers SHOWPLOTPATTERN switches, and the order of the fill dialogs'
// pattern list.
#include "ui/array.h"
#include "ui/cstring.h"

struct MainClassFill {
  const wchar_t* code;
  const wchar_t* pattern;
  int colorIndex;  // of the colour block
};

// The ten main classes in the order they are filled.
extern const MainClassFill kMainClassFills[10];
// Scale and colour index of the table's pattern hatches.
constexpr double kMainClassPatternScale = 50.0;
constexpr int kMainClassPatternColor = 7;

// "地块-%s-色块" and "地块-%s-图案" of a class code.
CString ColourBlockLayer(const CString& code);
CString PatternLayer(const CString& code);

// The pattern name that asks for colour blocks, in any case.
bool IsSolidPattern(const CString& pattern);

enum class FillLayerKind { kOther, kColourBlock, kPattern };
// A name holding both "地块" and "色块" is a colour-block layer; else one holding "地块" and "图案" a
// pattern layer.
FillLayerKind ClassifyFillLayer(const CString& layer);

// What SHOWPLOTPATTERN does for its keyword "1" to "4".
struct FillDisplay {
  bool blocksOff = false;
  bool patternsOff = false;
  bool restack = false;  // patterns to the top, then colour blocks to the bottom of the draw order
};
bool FillDisplayOfKeyword(const CString& keyword, FillDisplay& display);

// The pattern list of the fill dialogs from the folder's "*.pat" files (`all`, in the order found) and the
// files of the four material groups (`materials`, group after group): the ten class patterns first, in the
// table's order, then the other files of `all` not among the materials, then the materials.
CStringArray OrderPatternFiles(CStringArray all, const CStringArray& materials);
// The material prefixes, in the order their groups end the list.
extern const wchar_t* const kMaterialPrefixes[4];

// The name a pattern file shows in the list: after its last backslash, trailing blanks trimmed, the last
// four characters (".pat") dropped.
CString PatternNameOfFile(const CString& file);
