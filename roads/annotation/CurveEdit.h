#pragma once
// EDITCURVEELEMENT: the element strings of a curve label edited through its record and rewritten in every text
// of the label.
#include "db/objectid.h"
#include "ui/cstring.h"

struct CurveElementTexts;

// The pick loop of EDITCURVEELEMENT.
void EditCurveElements();
// Edits the label whose mark the text carries.
void EditCurveLabel(AcDbObjectId text);
// Rewrites the texts marked with the label (exact comparison): a text equal to the label stays the label;
// otherwise the first of "α", "R", "T", "L", "E" that its string contains names the element string it takes.
void UpdateCurveLabelTexts(const CString& label, const CurveElementTexts& texts);
// The new string of one label text by that rule.
CString RewrittenCurveText(const CString& current, const CString& label, const CurveElementTexts& texts);
