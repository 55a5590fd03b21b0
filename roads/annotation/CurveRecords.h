#pragma once
// What ties a curve label together: the drawing's curve counter (number and prefix offered to the next
// label), one record per label with its five element texts, and the mark on every text of a label that names
// it. Also the two text settings of the road annotations: the height from the drawing-scale record and the
// text style "道路". Every operation opens and closes what it touches and answers 1 for success, 0 otherwise.
#include "common/drawing_scale.h"
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/cstring.h"

// The five element texts of one label, in record order.
struct CurveElementTexts {
  CString angle;
  CString radius;
  CString tangent;
  CString length;
  CString external;
};

int SetCurveNumber(int number, CString prefix);
// 1 when the counter exists; the defaults 1 and "JD" otherwise.
int GetCurveNumber(int& number, CString& prefix);

// Stores (replaces) the record of the label.
int WriteCurveElementRecord(CString label, const CurveElementTexts& texts);
// 1 when the label's record exists and has at least one item; missing items read empty.
int ReadCurveElementRecord(CString label, CurveElementTexts& texts);

// The mark replaces any earlier mark of the entity.
int SetCurveLabelMark(AcDbObjectId entity, CString label);
int GetCurveLabelMark(AcDbObjectId entity, CString& label);
int IsCurveLabel(AcDbObjectId entity);
// Every marked entity of the drawing that is not erased, in selection order.
void SelectCurveLabelTexts(AcDbObjectIdArray& ids);

