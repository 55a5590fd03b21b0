#pragma once
// The dimension variables a dimension or a leader sets for itself, in its
// xdata as CAD programs write them: after the string DSTYLE of application
// ACAD, in braces, pairs of a 1070 group naming the variable by its group
// code in a dimension style and a group holding its value (1040 for a
// real, 1070 or 1071 for an integer).
#include <optional>
#include <string_view>

#include "rx/errors.h"

class AcDbDatabase;
class AcDbEntity;

// The entity's own value of the variable, none where it sets none.
std::optional<double> acdbDimensionOverride(const AcDbEntity& entity, int code);
// The value in force for the entity: its own, else that of the dimension
// style named `styleName` in `db` (the entity's database, or the one it
// was copied from), else the drawing's (acdbDrawingDimVariable).
double acdbDimensionVariable(const AcDbEntity& entity, const AcDbDatabase* db, std::wstring_view styleName, int code);
// Sets the entity's own value of a real variable: in place where it sets
// one, else as a pair at the end of its list, or in a list of its own where
// it has none. The other xdata stays as it was, in its order.
Acad::ErrorStatus acdbSetDimensionOverride(AcDbEntity& entity, int code, double value);
