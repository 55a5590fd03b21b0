#include "common/CEntityTipWindow.h"

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"

namespace {

// The kind of an entity, by the first test that holds.
CString EntityKind(AcDbObjectId id) {
  struct Kind {
    int (*test)(AcDbObjectId);
    const wchar_t* name;
  };
  static const Kind kinds[] = {
      {ArxJudgeClass::Arx_JudgeIsAcDbLine, L"直线"},        {ArxJudgeClass::Arx_JudgeIsAcDbXline, L"构造线"},
      {ArxJudgeClass::Arx_JudgeIsAcDbMline, L"多线"},       {ArxJudgeClass::Arx_JudgeIsPolyline, L"多义线"},
      {ArxJudgeClass::Arx_JudgeIsAcDbArc, L"圆孤"},         {ArxJudgeClass::Arx_JudgeIsAcDbCircle, L"圆"},
      {ArxJudgeClass::Arx_JudgeIsAcDbEllipse, L"椭圆"},     {ArxJudgeClass::Arx_JudgeIsSpline, L"样条曲线"},
      {ArxJudgeClass::Arx_JudgeIsAcDbBlockReference, L"块"}, {ArxJudgeClass::Arx_JudgeIsAcDbText, L"文字"},
      {ArxJudgeClass::Arx_JudgeIsAcDbHatch, L"填充实体"},   {ArxJudgeClass::Arx_JudgeIsAcDbRegion, L"面域"},
      {ArxJudgeClass::Arx_JudgeIsAcDbSolid, L"平面体"},     {ArxJudgeClass::Arx_JudgeIsAcDb3dSolid, L"三维体"},
  };
  for (const Kind& kind : kinds)
    if (kind.test(id)) return kind.name;
  return L"自定义体或是未知";
}

}  // namespace

bool CEntityTipWindow::FindAt(const AcGePoint3d& point) {
  AcArray<AcDbObjectId> found;
  ArxSelectEntity::Arx_SelectEntOfPassPoint(ArxTransClass::Arx_WcsToUcsPoint(point), found);
  found_ = found.isEmpty() ? AcDbObjectId() : found[0];
  return !found.isEmpty();
}

void CEntityTipWindow::TipLines(CStringArray& lines) {
  CStringArray names, values;
  BuildEntityTipLines(found_, names, values);
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    CString line;
    line.Format(L"%s: %s", names[i].GetString(), values[i].GetString());
    lines.Add(line);
  }
}

void DistillEntPara(EntityTipSlot& slot) {
  if (slot) return;
  slot = std::make_unique<CEntityTipWindow>(true, acDocManager->curDocument());
}

void RemoveEntityTip(EntityTipSlot& slot) { slot.reset(); }

void BuildEntityTipLines(AcDbObjectId id, CStringArray& names, CStringArray& values) {
  names.RemoveAll();
  values.RemoveAll();
  for (const wchar_t* name : {L"实体名", L"层名", L"颜色", L"线型", L"线宽"}) names.Add(name);
  CString layer, linetype;
  int colour = 0, weight = 0;
  ArxEntity::Arx_GetEntLayer(id, layer);
  ArxEntity::Arx_GetEntPara(id, colour, linetype, weight);
  CString text;
  values.Add(EntityKind(id));
  values.Add(layer);
  text.Format(L"%d", colour);
  values.Add(text);
  values.Add(linetype);
  text.Format(L"%d", weight);
  values.Add(text);
}
