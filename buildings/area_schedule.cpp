/*
 * Turns building values into the cell texts and totals line of one of six table forms.
 * ScheduleFormOf supplies the columns, built once by MakeForms, and their number sets the row
 * width in ComputeSchedule. That function fills cells by fixed index, so the column order and its
 * switch must change together.
 */
#include "buildings/area_schedule.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace {

constexpr double kNoArea = 1e-5;

std::vector<ScheduleColumn> WithStatuses(const wchar_t* original, const wchar_t* added, const wchar_t* planned) {
  return {{original, 80}, {added, 80}, {planned, 80}};
}

std::vector<ScheduleForm> MakeForms() {
  const ScheduleColumn number{L"编号", 50}, name{L"名称", 80};
  const auto footprints = WithStatuses(L"占地面积m2\n原有", L"占地面积m2\n新建", L"占地面积m2\n规划");
  const auto floorAreas = WithStatuses(L"建筑面积m2\n原有", L"建筑面积m2\n新建", L"建筑面积m2\n规划");
  std::vector<ScheduleForm> forms = {
      {{number, name, {L"占地面积m2", 120}, {L"备注", 100}}, 19},
      {{number, name, {L"建筑面积m2", 120}, {L"备注", 100}}, 19},
      {{number, name, {L"占地面积m2", 120}, {L"建筑面积m2", 120}, {L"备注", 120}}, 19},
      {{number, name}, 30},
      {{number, name}, 30},
      {{number, name}, 30},
  };
  // The status columns start at index 2: footprints take 2 to 4 and, in form 5, floor areas 5 to
  // 7. The remark is added afterwards because ComputeSchedule writes it to the last cell.
  forms[3].columns.insert(forms[3].columns.end(), footprints.begin(), footprints.end());
  forms[4].columns.insert(forms[4].columns.end(), floorAreas.begin(), floorAreas.end());
  forms[5].columns.insert(forms[5].columns.end(), footprints.begin(), footprints.end());
  forms[5].columns.insert(forms[5].columns.end(), floorAreas.begin(), floorAreas.end());
  for (int f = 3; f < 6; ++f) forms[f].columns.push_back({L"备注", 100});
  return forms;
}

// 0, 1 or 2 for the statuses 原有, 新建 and anything else.
int StatusColumn(const CString& status) {
  if (status == L"原有") return 0;
  if (status == L"新建") return 1;
  return 2;
}

// The leading number is read and its sign dropped: "-12.5m2" gives 12.5, while empty or
// non-numeric text gives 0 and so counts as missing.
double RecordArea(const CString& text) { return std::fabs(std::wcstod(text.GetString(), nullptr)); }

}  // namespace

const ScheduleForm& ScheduleFormOf(int form) {
  static const std::vector<ScheduleForm> forms = MakeForms();
  // The index is not checked, so `form` must be 0 to 5.
  return forms[form];
}

ScheduleTable ComputeSchedule(const std::vector<ScheduleBuilding>& buildings, int form, int decimals) {
  CString format;
  // The doubled percent sign survives the first formatting: 2 decimals give "%0.2f".
  format.Format(L"%%0.%df", decimals);
  const auto text = [&format](double value) {
    CString t;
    t.Format(format, value);
    return t;
  };
  const bool wantsFootprint = form == 0 || form == 2 || form == 3 || form == 5;
  const bool wantsFloorArea = form != 0 && form != 3;
  const size_t columns = ScheduleFormOf(form).columns.size();
  ScheduleTable table;
  double footprintTotal = 0.0;
  double floorAreaTotal = 0.0;
  for (const ScheduleBuilding& b : buildings) {
    // A building that was not opened keeps a row of empty cells, so rows stay in step with
    // `buildings`, and it adds nothing to the totals.
    std::vector<CString> row(columns);
    if (b.opened) {
      row[0] = b.number;
      row[1] = b.name;
      row[columns - 1] = b.remark;
      const int floors = static_cast<int>(std::wcstol(b.floors.GetString(), nullptr, 10));
      const int status = StatusColumn(b.status);
      double footprint = 0.0;
      if (wantsFootprint) {
        footprint = RecordArea(b.footprint);
        if (footprint < kNoArea) footprint = b.geometricArea;
        // Totals add unrounded values, so they can differ from the sum of the printed cells: with
        // 0 decimals, two areas of 10.4 print as 10 each but total 21.
        footprintTotal += footprint;
      }
      double floorArea = 0.0;
      if (wantsFloorArea) {
        floorArea = RecordArea(b.floorArea);
        // Forms 1 and 4 never compute a footprint, so they multiply the outline's area instead. In
        // forms 2 and 5 a footprint of 200 with 3 floors gives 600; an empty floor count gives 0.
        if (floorArea < kNoArea) floorArea = std::fabs((form == 1 || form == 4 ? b.geometricArea : footprint) * floors);
        floorAreaTotal += floorArea;
      }
      switch (form) {
        case 0: row[2] = text(footprint); break;
        case 1: row[2] = text(floorArea); break;
        case 2: row[2] = text(footprint), row[3] = text(floorArea); break;
        case 3: row[2 + status] = text(footprint); break;
        case 4: row[2 + status] = text(floorArea); break;
        default: row[2 + status] = text(footprint), row[5 + status] = text(floorArea); break;
      }
    }
    table.rows.push_back(std::move(row));
  }
  if (form == 1 || form == 4)
    table.totals = L"合计建筑面积为: " + text(floorAreaTotal);
  else if (form == 0 || form == 3)
    table.totals = L"合计占地面积为: " + text(footprintTotal);
  else
    table.totals = L"合计占地面积为: " + text(footprintTotal) + L" 建筑面积为:" + text(floorAreaTotal);
  return table;
}

CString DrawnCellText(CString text) {
  // Trimming comes first so that a line break at the very end is not taken for the separator
  // between two header parts.
  text.TrimRight();
  const int brk = text.Find(L'\n');
  if (brk < 0) return text;
  return text.Mid(brk + 1) + text.Left(brk);
}
