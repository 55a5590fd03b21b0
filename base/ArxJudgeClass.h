#pragma once
// Predicates: entity type tests, numeric texts, points on and inside curves, intersections and loaded
// modules. Every operation answers 1 for yes and 0 for no, and 0 whenever an object cannot be opened.
#include "base/base_export.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxJudgeClass {
  KORVEL_BASE_STATIC_CLASS(ArxJudgeClass)

  // 1 when the text is not empty and holds only the ASCII digits 0 to 9.
  static int Arx_JudgeIsDigitOfText(CString text);
  // 1 when a loaded application has this file name, compared whole and without regard to case
  // ("KORVELArxBase.arx"; a path never matches).
  static int Arx_JudgeisModuleLoaded(CString moduleName);
};
