/*
 * Decides names, switches and ordering for plot fills from strings alone, without touching a
 * drawing. The class table drives the start of the pattern list, and the layer names built here
 * are recognised again by ClassifyFillLayer through the words they contain.
 */
#include "plots/plot_fill_rules.h"

#include "ui/file.h"

const MainClassFill kMainClassFills[10] = {
    {L"R", L"居住", 50},      {L"C", L"公共", 10},     {L"M", L"工业", 35},      {L"W", L"仓储", 191},
    {L"T", L"对外交通", 145}, {L"S", L"道路广场", 253}, {L"U", L"公用设施", 144}, {L"G", L"绿地", 81},
    {L"D", L"特殊", 87},      {L"E", L"水域", 4},
};

const wchar_t* const kMaterialPrefixes[4] = {L"预制砼板", L"砼地砖", L"石料", L"粘土砖"};

CString ColourBlockLayer(const CString& code) {
  CString name;
  name.Format(L"地块-%s-色块", static_cast<const wchar_t*>(code));
  return name;
}

CString PatternLayer(const CString& code) {
  CString name;
  name.Format(L"地块-%s-图案", static_cast<const wchar_t*>(code));
  return name;
}

bool IsSolidPattern(const CString& pattern) { return pattern.CompareNoCase(L"SOLID") == 0; }

FillLayerKind ClassifyFillLayer(const CString& layer) {
  if (layer.Find(L"地块") < 0) return FillLayerKind::kOther;
  if (layer.Find(L"色块") >= 0) return FillLayerKind::kColourBlock;
  if (layer.Find(L"图案") >= 0) return FillLayerKind::kPattern;
  return FillLayerKind::kOther;
}

bool FillDisplayOfKeyword(const CString& keyword, FillDisplay& display) {
  // Resetting first means an unknown keyword returns false with every switch off, whatever the
  // caller passed in.
  display = FillDisplay();
  if (keyword == L"1") {
    display.blocksOff = true;
  } else if (keyword == L"2") {
    display.patternsOff = true;
  } else if (keyword == L"3") {
    display.restack = true;
  } else if (keyword == L"4") {
    display.blocksOff = display.patternsOff = true;
  } else {
    return false;
  }
  return true;
}

namespace {

int FindNoCase(const CStringArray& list, const CString& text) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i].CompareNoCase(text) == 0) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Works on its own copy of `all`: a class pattern is removed once taken, so the second loop cannot
// list it twice. Class patterns without a file are skipped.
CStringArray OrderPatternFiles(CStringArray all, const CStringArray& materials) {
  CStringArray ordered;
  for (const MainClassFill& row : kMainClassFills) {
    const int at = FindNoCase(all, CString(row.pattern) + L".pat");
    if (at < 0) continue;
    ordered.Add(all[at]);
    all.RemoveAt(at);
  }
  for (INT_PTR i = 0; i < all.GetSize(); ++i)
    if (FindNoCase(materials, all[i]) < 0) ordered.Add(all[i]);
  // The materials are appended whole, including any not found in `all`.
  ordered.Append(materials);
  return ordered;
}

CString PatternNameOfFile(const CString& file) {
  CString name = korvelFileNameOf(file);
  name.TrimRight();
  // "居住.pat" has 6 characters and keeps 2; a name of 4 characters or fewer becomes empty.
  return name.Left(name.GetLength() > 4 ? name.GetLength() - 4 : 0);
}
