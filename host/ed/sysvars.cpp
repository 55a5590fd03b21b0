#include "ed/sysvars.h"

#include <cstdlib>
#include <algorithm>
#include <map>
#include <vector>

#include "db/database.h"
#include "db/layer.h"
#include "db/open.h"
#include "rx/nocase.h"

namespace korvel {
namespace {

struct SysVar {
  SysVarValue value;
  SysVarValue initial;
  bool readOnly = false;
};

SysVarValue shortValue(short v) {
  SysVarValue s;
  s.type = VarType::kShort;
  s.shortValue = v;
  return s;
}
SysVarValue realValue(double v) {
  SysVarValue s;
  s.type = VarType::kReal;
  s.realValue = v;
  return s;
}
SysVarValue stringValue(const wchar_t* v) {
  SysVarValue s;
  s.type = VarType::kString;
  s.stringValue = v;
  return s;
}
SysVarValue point2dValue(double x, double y) {
  SysVarValue s;
  s.type = VarType::kPoint2d;
  s.pointValue = {x, y, 0.0};
  return s;
}
SysVarValue point3dValue(double x, double y, double z) {
  SysVarValue s;
  s.type = VarType::kPoint3d;
  s.pointValue = {x, y, z};
  return s;
}

struct Default {
  const wchar_t* name;
  SysVarValue value;
  bool readOnly;
};

// The defaults of a new metric drawing in a 420 x 297 view.
std::vector<Default> defaults() {
  return {
      {L"ACADVER", stringValue(L"18.0s (KORVEL)"), true},
      {L"ANGBASE", realValue(0.0), false},
      {L"ANGDIR", shortValue(0), false},
      {L"AUNITS", shortValue(0), false},
      {L"AUPREC", shortValue(0), false},
      {L"BACKZ", realValue(0.0), true},
      {L"BLIPMODE", shortValue(0), false},
      {L"CMDECHO", shortValue(1), false},
      {L"COORDS", shortValue(1), false},
      {L"CVPORT", shortValue(2), false},
      {L"DIMSCALE", realValue(1.0), false},
      {L"ELEVATION", realValue(0.0), false},
      {L"ERRNO", shortValue(0), false},
      {L"FILEDIA", shortValue(1), false},
      {L"FRONTZ", realValue(0.0), true},
      {L"HPANG", realValue(0.0), false},
      {L"HPNAME", stringValue(L"ANSI31"), false},
      {L"HPSCALE", realValue(1.0), false},
      {L"LASTPOINT", point3dValue(0.0, 0.0, 0.0), false},
      {L"LENSLENGTH", realValue(50.0), true},
      {L"LIMMAX", point2dValue(420.0, 297.0), false},
      {L"LIMMIN", point2dValue(0.0, 0.0), false},
      {L"LUNITS", shortValue(2), false},
      {L"LUPREC", shortValue(4), false},
      {L"MENUNAME", stringValue(L"acad"), true},
      {L"OFFSETDIST", realValue(-1.0), false},
      {L"ORTHOMODE", shortValue(0), false},
      {L"OSMODE", shortValue(4133), false},
      {L"PICKBOX", shortValue(3), false},
      {L"PICKSTYLE", shortValue(1), false},
      {L"PLINEWID", realValue(0.0), false},
      {L"RE-INIT", shortValue(0), false},
      {L"SCREENSIZE", point2dValue(1600.0, 900.0), true},
      {L"SNAPANG", realValue(0.0), false},
      {L"SNAPBASE", point2dValue(0.0, 0.0), false},
      {L"SNAPMODE", shortValue(0), false},
      {L"SNAPUNIT", point2dValue(10.0, 10.0), false},
      {L"SORTENTS", shortValue(127), false},
      {L"TARGET", point3dValue(0.0, 0.0, 0.0), true},
      {L"TEXTSIZE", realValue(2.5), false},
      {L"TILEMODE", shortValue(1), false},
      {L"UCSICON", shortValue(3), false},
      {L"UCSNAME", stringValue(L""), true},
      {L"UCSORG", point3dValue(0.0, 0.0, 0.0), true},
      {L"UCSXDIR", point3dValue(1.0, 0.0, 0.0), true},
      {L"UCSYDIR", point3dValue(0.0, 1.0, 0.0), true},
      {L"VIEWCTR", point3dValue(210.0, 148.5, 0.0), true},
      {L"VIEWDIR", point3dValue(0.0, 0.0, 1.0), true},
      {L"VIEWMODE", shortValue(0), true},
      {L"VIEWSIZE", realValue(297.0), true},
      {L"VIEWTWIST", realValue(0.0), true},
      {L"VSMAX", point3dValue(474.0, 297.0, 0.0), true},
      {L"VSMIN", point3dValue(-54.0, 0.0, 0.0), true},
  };
}

std::map<std::wstring, SysVar>& table() {
  static std::map<std::wstring, SysVar> vars = [] {
    std::map<std::wstring, SysVar> t;
    for (const Default& d : defaults()) t[d.name] = SysVar{d.value, d.value, d.readOnly};
    return t;
  }();
  return vars;
}

SysVar* lookup(const std::wstring& name) {
  auto it = table().find(upperCase(name));
  return it == table().end() ? nullptr : &it->second;
}

// The variable's value taken from a result buffer, converted where the host
// converts (an integer for a real, a 3D point for a 2D one).
std::optional<SysVarValue> fromResbuf(VarType type, const resbuf* rb) {
  SysVarValue v;
  v.type = type;
  switch (type) {
    case VarType::kShort:
      if (rb->restype == RTSHORT) v.shortValue = rb->resval.rint;
      else if (rb->restype == RTLONG) v.shortValue = static_cast<short>(rb->resval.rlong);
      else return std::nullopt;
      return v;
    case VarType::kReal:
      if (rb->restype == RTREAL || rb->restype == RTANG) v.realValue = rb->resval.rreal;
      else if (rb->restype == RTSHORT) v.realValue = rb->resval.rint;
      else if (rb->restype == RTLONG) v.realValue = rb->resval.rlong;
      else return std::nullopt;
      return v;
    case VarType::kString:
      if (rb->restype != RTSTR) return std::nullopt;
      v.stringValue = rb->resval.rstring ? rb->resval.rstring : L"";
      return v;
    case VarType::kPoint2d:
    case VarType::kPoint3d:
      if (rb->restype != RTPOINT && rb->restype != RT3DPOINT) return std::nullopt;
      v.pointValue = {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0};
      if (type == VarType::kPoint2d) v.pointValue.z = 0.0;
      return v;
  }
  return std::nullopt;
}

void toResbuf(const SysVarValue& v, resbuf* rb) {
  rb->rbnext = nullptr;
  switch (v.type) {
    case VarType::kShort:
      rb->restype = RTSHORT;
      rb->resval.rint = v.shortValue;
      return;
    case VarType::kReal:
      rb->restype = RTREAL;
      rb->resval.rreal = v.realValue;
      return;
    case VarType::kString: {
      rb->restype = RTSTR;
      size_t n = v.stringValue.size() + 1;
      rb->resval.rstring = static_cast<ACHAR*>(std::malloc(n * sizeof(ACHAR)));
      std::copy(v.stringValue.c_str(), v.stringValue.c_str() + n, rb->resval.rstring);
      return;
    }
    case VarType::kPoint2d:
    case VarType::kPoint3d:
      rb->restype = v.type == VarType::kPoint2d ? RTPOINT : RT3DPOINT;
      rb->resval.rpoint[0] = v.pointValue.x;
      rb->resval.rpoint[1] = v.pointValue.y;
      rb->resval.rpoint[2] = v.pointValue.z;
      return;
  }
}

// CLAYER is the working drawing's current layer, kept by the drawing.
bool isCurrentLayer(const std::wstring& name) { return equalsNoCase(name, L"CLAYER"); }

std::optional<SysVarValue> currentLayer() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return std::nullopt;
  AcDbObjectPointer<AcDbLayerTableRecord> layer(db->clayer(), AcDb::kForRead);
  const ACHAR* layerName = nullptr;
  if (layer.openStatus() != Acad::eOk || layer->getName(layerName) != Acad::eOk || !layerName) return std::nullopt;
  SysVarValue v;
  v.type = VarType::kString;
  v.stringValue = layerName;
  return v;
}

int setCurrentLayer(const resbuf* value) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db || value->restype != RTSTR || !value->resval.rstring) return RTERROR;
  AcDbObjectPointer<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  AcDbObjectId id;
  if (table.openStatus() != Acad::eOk || table->getAt(value->resval.rstring, id) != Acad::eOk) return RTERROR;
  return db->setClayer(id) == Acad::eOk ? RTNORM : RTERROR;
}

// LIMMIN and LIMMAX are the working drawing's limits, kept in its header ($LIMMIN, $LIMMAX) and saved with
// it; a drawing without them has the table's defaults.
std::optional<std::wstring> limitHeaderName(const std::wstring& name) {
  if (equalsNoCase(name, L"LIMMIN")) return L"$LIMMIN";
  if (equalsNoCase(name, L"LIMMAX")) return L"$LIMMAX";
  return std::nullopt;
}

std::optional<SysVarValue> drawingLimit(const std::wstring& header) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const AcDbHeaderValue* value = db ? db->headerVariable(header) : nullptr;
  const AcGePoint3d* point = value ? std::get_if<AcGePoint3d>(&value->value) : nullptr;
  if (!point) return std::nullopt;
  SysVarValue v;
  v.type = VarType::kPoint2d;
  v.pointValue = {point->x, point->y, 0.0};
  return v;
}

}  // namespace

std::optional<SysVarValue> sysVar(const std::wstring& name) {
  if (isCurrentLayer(name)) return currentLayer();
  if (auto header = limitHeaderName(name))
    if (auto limit = drawingLimit(*header)) return limit;
  SysVar* var = lookup(name);
  if (!var) return std::nullopt;
  return var->value;
}

bool setSysVarInternal(const std::wstring& name, const SysVarValue& value) {
  SysVar* var = lookup(name);
  if (!var || var->value.type != value.type) return false;
  var->value = value;
  return true;
}

short sysVarShort(const std::wstring& name) {
  auto v = sysVar(name);
  return v && v->type == VarType::kShort ? v->shortValue : 0;
}

double sysVarReal(const std::wstring& name) {
  auto v = sysVar(name);
  return v && v->type == VarType::kReal ? v->realValue : 0.0;
}

AcGePoint3d sysVarPoint(const std::wstring& name) {
  auto v = sysVar(name);
  return v && (v->type == VarType::kPoint2d || v->type == VarType::kPoint3d) ? v->pointValue : AcGePoint3d();
}

void setSysVarShort(const std::wstring& name, short value) {
  SysVar* var = lookup(name);
  if (var && var->value.type == VarType::kShort) var->value.shortValue = value;
}

void setSysVarPoint(const std::wstring& name, const AcGePoint3d& value) {
  SysVar* var = lookup(name);
  if (!var) return;
  if (var->value.type == VarType::kPoint3d) var->value.pointValue = value;
  if (var->value.type == VarType::kPoint2d) var->value.pointValue = {value.x, value.y, 0.0};
}

void resetSysVars() {
  for (auto& [name, var] : table()) var.value = var.initial;
}

}  // namespace korvel

int acedGetVar(const ACHAR* name, resbuf* result) {
  if (!name || !result) return RTERROR;
  auto value = korvel::sysVar(name);
  if (!value) return RTERROR;
  korvel::toResbuf(*value, result);
  return RTNORM;
}

int acedSetVar(const ACHAR* name, const resbuf* value) {
  if (!name || !value) return RTERROR;
  if (korvel::isCurrentLayer(name)) return korvel::setCurrentLayer(value);
  korvel::SysVar* var = korvel::lookup(name);
  if (!var || var->readOnly) return RTERROR;
  auto converted = korvel::fromResbuf(var->value.type, value);
  if (!converted) return RTERROR;
  if (auto header = korvel::limitHeaderName(name)) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return RTERROR;
    db->setHeaderVariable(*header, {10, AcGePoint3d(converted->pointValue.x, converted->pointValue.y, 0.0)});
    return RTNORM;
  }
  var->value = *converted;
  return RTNORM;
}
