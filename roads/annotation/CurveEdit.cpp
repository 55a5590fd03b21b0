/*
 * Lets the user pick label texts one after another and edit the element strings behind them. The
 * mark on the picked text gives the label, the label is the key of the record that fills the
 * dialog, and on OK the record and then the drawn texts are updated from the same strings.
 */
#include "roads/annotation/CurveEdit.h"

#include "db/entname.h"
#include "db/open.h"
#include "db/text.h"
#include "ed/ssget.h"
#include "roads/annotation/CDlgEditCurveElement.h"
#include "roads/annotation/CurveRecords.h"
#include "roads/model/RoadResources.h"

void EditCurveElements() {
  for (;;) {
    ads_name name;
    ads_point picked;
    // Any result but a successful pick, an empty pick included, ends the command; a picked entity
    // without the mark is passed over and the prompt returns.
    if (acedEntSel(L"\n选择曲线要素标注:", name, picked) != RTNORM) return;
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) == Acad::eOk && IsCurveLabel(id)) EditCurveLabel(id);
  }
}

void EditCurveLabel(AcDbObjectId text) {
  CString label;
  GetCurveLabelMark(text, label);
  CurveElementTexts record;
  if (!ReadCurveElementRecord(label, record)) return;
  RoadResourceScope resources;
  CDlgEditCurveElement dialog;
  dialog.m_strLabel = label;
  dialog.m_strAngle = record.angle;
  dialog.m_strRadius = record.radius;
  dialog.m_strTangent = record.tangent;
  dialog.m_strLength = record.length;
  dialog.m_strExternal = record.external;
  if (dialog.DoModal() != IDOK) return;
  const CurveElementTexts edited{dialog.m_strAngle, dialog.m_strRadius, dialog.m_strTangent, dialog.m_strLength,
                                 dialog.m_strExternal};
  WriteCurveElementRecord(label, edited);
  UpdateCurveLabelTexts(label, edited);
}

CString RewrittenCurveText(const CString& current, const CString& label, const CurveElementTexts& texts) {
  // Must come first: a label such as "R1" contains R and would otherwise be overwritten with the
  // radius. For label "JD3", the text "T= 12.50" reaches the T test and takes the tangent string.
  if (current == label) return label;
  if (current.Find(L"α") >= 0) return texts.angle;
  if (current.Find(L'R') >= 0) return texts.radius;
  if (current.Find(L'T') >= 0) return texts.tangent;
  if (current.Find(L'L') >= 0) return texts.length;
  if (current.Find(L'E') >= 0) return texts.external;
  return label;
}

void UpdateCurveLabelTexts(const CString& label, const CurveElementTexts& texts) {
  AcDbObjectIdArray ids;
  SelectCurveLabelTexts(ids);
  for (int i = 0; i < ids.length(); ++i) {
    CString mark;
    if (!GetCurveLabelMark(ids[i], mark) || mark != label) continue;
    AcDbObjectPointer<AcDbText> text(ids[i], AcDb::kForWrite);
    if (text.openStatus() != Acad::eOk) continue;
    text->setTextString(RewrittenCurveText(CString(text->textStringConst()), label, texts));
  }
}
