/*
 * Draws roads as wide polylines stacked by grade. DrawBand copies a centre line, styles the copy
 * and writes the road's grade into its xdata; selecting, filtering and sorting bands later rely on
 * that record, so it keeps the grade as it was when the band was drawn. Stacking comes from
 * calling MoveToBottomInOrder grade by grade in HintGradeOrder: each later grade slides beneath
 * the earlier ones, which leaves the first on top.
 */
#include "roads/annotation/RoadHintFill.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "db/database.h"
#include "db/entity.h"
#include "db/open.h"
#include "ed/display.h"
#include "pellmark/app_xdata.h"
#include "roads/annotation/DrawOrder.h"
#include "ed/select_by_application.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadRecords.h"

namespace {

// The ids in order, bucketed by the grade each reads (ids without a grade left out).
template <typename ReadGrade>
std::map<std::wstring, AcDbObjectIdArray> ByGrade(const AcDbObjectIdArray& ids, ReadGrade read) {
  // The map sorts its keys by character code, which is not the stacking order, so callers walk
  // HintGradeOrder and look each bucket up.
  std::map<std::wstring, AcDbObjectIdArray> buckets;
  for (const AcDbObjectId& id : ids) {
    CString grade;
    if (read(id, grade)) buckets[grade.GetString()].append(id);
  }
  return buckets;
}

void PickRoads(AcDbObjectIdArray& centres) {
  centres.removeAll();
  AcArray<AcDbObjectId> picked;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择道路:", picked);
  for (const AcDbObjectId& id : picked)
    if (IsRoadCenterLine(id)) centres.append(id);
}

// One band over the centre line; the null id for a centre line without a usable vertex list.
AcDbObjectId DrawBand(AcDbObjectId centre) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  ArxPolyline::Arx_TakeAllPLinePtArr(centre, points, bulges);
  // Checked before anything is created, so a rejected centre line leaves no stray polyline behind.
  if (points.isEmpty()) return {};
  if (points.length() == 2 && points[0].isEqualTo(points[1])) return {};
  CString width, grade;
  GetRoadWidth(centre, width);
  GetRoadGrade(centre, grade);
  const AcDbObjectId band = ArxPolyline::Arx_CreatePolyine(points, bulges);
  if (band.isNull()) return {};
  const CDocData& settings = RoadDocData();
  // wcstod reads the leading number, so "12.5" gives 12.5 and a text without one gives 0, a band
  // of no width. The absolute value keeps a negative text from becoming a negative width.
  ArxPolyline::Arx_ChangeAllPLWidth(band, std::fabs(std::wcstod(width.GetString(), nullptr)));
  ArxEntity::Arx_ChangeEntLineType(band, settings.m_strHintLinetype);
  ArxEntity::Arx_ChangeEntColor(band, settings.m_hintFillColor);
  ArxEntity::Arx_ChangeEntLayer(band, kRoadHintFillLayer);
  ArxEntity::Arx_ChangeEntLinetypeScale(band, settings.m_dHintLinetypeScale);
  // Without this record SelectAllRoadHintFills would not find the band, and it would be neither
  // sorted, toggled nor replaced.
  SetRoadHintFillGrade(band, grade);
  return band;
}

}  // namespace

const std::vector<const wchar_t*>& HintGradeOrder() {
  // Built at the first call and kept, so the returned reference stays valid for the rest of the
  // run.
  static const std::vector<const wchar_t*> order = {
      L"高速公路", L"四级公路", L"三级公路", L"二级公路", L"一级公路", L"快速路",   L"主干路",
      L"次干路",   L"支路",     L"区间路",   L"居住区道路", L"小区路", L"组团路", L"宅间小路"};
  return order;
}

int SetRoadHintFillGrade(AcDbObjectId entity, CString grade) {
  ArxDbgAppXdataX record(kRoadHintFillApp, acdbHostApplicationServices()->workingDatabase());
  if (!record.setString(kRoadHintGradeKey, grade.GetString())) return 0;
  return record.setXdata(entity) == Acad::eOk ? 1 : 0;
}

int GetRoadHintFillGrade(AcDbObjectId entity, CString& grade) {
  // Emptied first, so a caller never sees an old grade after a failed read.
  grade.Empty();
  // The last argument also opens erased entities, so their grade can still be read.
  AcDbObjectPointer<AcDbObject> object(entity, AcDb::kForRead, true);
  if (object.openStatus() != Acad::eOk) return 0;
  ArxDbgAppXdataX record(kRoadHintFillApp, acdbHostApplicationServices()->workingDatabase());
  if (record.getXdata(object.object()) != Acad::eOk) return 0;
  return record.getString(kRoadHintGradeKey, grade) ? 1 : 0;
}

void SelectAllRoadHintFills(AcDbObjectIdArray& out) { out = korvelSelectByApplication(kRoadHintFillApp); }

void FilterRoadHintFillsByGrade(const AcDbObjectIdArray& ids, CString grade, AcDbObjectIdArray& out) {
  out.removeAll();
  for (const AcDbObjectId& id : ids) {
    CString text;
    // The comparison is exact, so a grade text with an extra blank does not match.
    if (GetRoadHintFillGrade(id, text) && text == grade) out.append(id);
  }
}

void HintFillAllRoads() {
  AcDbObjectIdArray centres;
  SelectAllRoadCenterLines(centres);
  if (centres.isEmpty()) return;
  AcDbObjectIdArray old;
  SelectAllRoadHintFills(old);
  // The old bands go before any new one is drawn, because new bands carry the same application and
  // could no longer be told apart from them.
  for (const AcDbObjectId& id : old) ArxEntity::Arx_EraseEntity(id);
  const auto buckets = ByGrade(centres, GetRoadGrade);
  // No sort is needed afterwards: each call puts its bands beneath those of the grade before. A
  // road whose grade is not in the list gets no band.
  for (const wchar_t* grade : HintGradeOrder()) {
    const auto bucket = buckets.find(grade);
    if (bucket != buckets.end()) DrawRoadHintFills(bucket->second);
  }
}

void HintFillPickedRoads() {
  for (;;) {
    AcDbObjectIdArray centres;
    PickRoads(centres);
    if (centres.isEmpty()) break;
    DrawRoadHintFills(centres);
  }
  // Each round of picks went beneath the one before whatever its grades, so the stacking is
  // restored once after the last round.
  SortRoadHintFills();
}

void HintFillRoadsOfGrade(CString grade) {
  AcDbObjectIdArray centres;
  SelectRoadsOfGrade(grade, centres);
  DrawRoadHintFills(centres);
  // The new bands were just sent to the very bottom, below grades that belong under them.
  SortRoadHintFills();
}

void DrawRoadHintFills(const AcDbObjectIdArray& centres) {
  AcDbObjectId linetype;
  ArxEntity::Arx_GetLineType(RoadDocData().m_strHintLinetype, linetype);
  acedSetStatusBarProgressMeter(L"请稍候...", 0, centres.length());
  AcDbObjectIdArray bands;
  for (int i = 0; i < centres.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    const AcDbObjectId band = DrawBand(centres[i]);
    // Failed bands are left out, so only valid ids reach the draw-order move.
    if (!band.isNull()) bands.append(band);
  }
  acedRestoreStatusBar();
  MoveToBottomInOrder(bands);
}

void SortRoadHintFills() {
  AcDbObjectIdArray bands;
  SelectAllRoadHintFills(bands);
  const auto buckets = ByGrade(bands, GetRoadHintFillGrade);
  for (const wchar_t* grade : HintGradeOrder()) {
    const auto bucket = buckets.find(grade);
    // 高速公路 goes down first and 四级公路 then goes below it; after the last pass 宅间小路 lies lowest.
    // Bands with a grade outside the list are not moved.
    if (bucket != buckets.end()) MoveToBottomInOrder(bucket->second);
  }
}

void ToggleRoadHintFill() {
  AcDbObjectIdArray bands;
  SelectAllRoadHintFills(bands);
  if (bands.isEmpty()) return;
  // One decision for all, so mixed states become uniform: if the first band is hidden and the
  // others shown, every band ends up shown.
  const bool show = ArxEntity::Arx_JudgeEntityIsVisibility(bands[0]) == 0;
  for (const AcDbObjectId& id : bands) ArxEntity::Arx_setVisibility(id, show);
  MoveToBottomInOrder(bands);
}
