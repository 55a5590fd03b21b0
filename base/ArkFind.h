#pragma once
// Linear searches in arrays, and the files of a folder that match a pattern.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArkFind {
  KORVEL_BASE_STATIC_CLASS(ArkFind)

  // Each search returns the first index that matches, or -1.
  // Strings compare without regard to case.
  static long Arx_FindstrInstrArr(CString text, CStringArray& texts);
  // Reals match when they differ by less than 1e-8.
  static long Arx_FindNumInNumArr(double x, AcArray<double> numbers);
  static long Arx_FindNumInNumArr(int x, AcArray<int> numbers);
  // Points match within the global geometric tolerance.
  static long Arx_FindPointInPtArr(AcGePoint3d point, AcArray<AcGePoint3d> points);
  static long Arx_FindIdInIdArr(AcDbObjectId id, AcArray<AcDbObjectId> ids);

  // The bare names of the files (not sub-folders) of `folder` that match `pattern` ("*.shx"); a pattern
  // that is an absolute path is searched as it stands. An empty list when the folder cannot be entered.
  static void Arx_FindFile(CString folder, CString pattern, CStringArray& names);
  // The same, keeping only names longer than `prefix` that begin with it (without regard to case); an
  // empty prefix keeps every file. False, with `names` untouched, when the folder or the pattern is
  // empty; false with an empty list when the folder cannot be entered.
  static bool Arx_FindFile(CString folder, CString prefix, CString pattern, CStringArray& names);
};
