/*
 * Builds the rows of the curve table from label marks and records, and hands them to the dialog.
 * The labels are gathered and sorted first, and only then is each record read, so the flat cell
 * list comes out in label order, six cells to a row.
 */
#include "roads/annotation/CurveTable.h"

#include <algorithm>
#include <cwctype>
#include <string>
#include <unordered_set>
#include <vector>

#include "ed/frame.h"
#include "roads/annotation/CDlgCurveTable.h"
#include "roads/annotation/CurveRecords.h"
#include "roads/model/RoadResources.h"

namespace {

// Gives a key for comparison only; the label itself keeps its letter case, which the record lookup
// then uses.
std::wstring Folded(const CString& text) {
  std::wstring folded(text.GetString());
  for (wchar_t& c : folded) c = static_cast<wchar_t>(std::towlower(c));
  return folded;
}

}  // namespace

void SortCurveLabels(CStringArray& labels) {
  std::vector<CString> sorted(labels.begin(), labels.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const CString& a, const CString& b) { return std::wcscmp(a.GetString(), b.GetString()) < 0; });
  labels.RemoveAll();
  for (const CString& label : sorted) labels.Add(label);
}

CString CurveElementCell(const CString& text) {
  const int equals = text.Find(L'=');
  // "R= 30.00" becomes " 30.00", with the blank after the sign kept.
  return equals < 0 ? text : text.Mid(equals + 1);
}

void GatherCurveTableCells(CStringArray& cells) {
  cells.RemoveAll();
  AcDbObjectIdArray marked;
  SelectCurveLabelTexts(marked);
  // Each label once, compared without regard to case, through a set rather than a search of the list.
  CStringArray labels;
  std::unordered_set<std::wstring> seen;
  for (AcDbObjectId id : marked) {
    CString label;
    GetCurveLabelMark(id, label);
    // The texts of one label carry the same mark, so only the first insertion succeeds and adds it
    // to the list.
    if (seen.insert(Folded(label)).second) labels.Add(label);
  }
  SortCurveLabels(labels);
  for (const CString& label : labels) {
    CurveElementTexts texts;
    // Skipping the whole row keeps the cell count a multiple of six.
    if (!ReadCurveElementRecord(label, texts)) continue;
    cells.Add(label);
    for (const CString* text : {&texts.angle, &texts.radius, &texts.tangent, &texts.length, &texts.external})
      cells.Add(CurveElementCell(*text));
  }
}

void DrawCurveElementTable() {
  CStringArray cells;
  GatherCurveTableCells(cells);
  RoadResourceScope resources;
  CDlgCurveTable dlg(acedGetAcadFrame());
  dlg.m_cells.Append(cells);
  dlg.DoModal();
}
