#include "common/PatternOriginUcs.h"

#include <cwchar>

#include "base/ArxEntity.h"
#include "base/ArxUCS.h"
#include "common/HatchOrigin.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "db/ucs.h"
#include "ed/cmdline.h"
#include "ed/ucs.h"
#include "ui/array.h"

namespace {

constexpr const wchar_t* kPlomUcs = L"PLOMUCS";

AcGePoint2d RecordedOrigin(AcDbObjectId hatch) {
  CString x, y;
  GetHatchOriginXdata(hatch, x, y);
  return AcGePoint2d(std::wcstod(x.GetString(), nullptr), std::wcstod(y.GetString(), nullptr));
}

// Opens the UCS record for write and sets its origin; the origin it had, through `before`.
bool MoveUcsRecord(AcDbObjectId record, const AcGePoint3d& origin, AcGePoint3d* before) {
  AcDbObjectPointer<AcDbUCSTableRecord> opened(record, AcDb::kForWrite);
  if (opened.openStatus() != Acad::eOk) return false;
  if (before) *before = opened->origin();
  opened->setOrigin(origin);
  return true;
}

AcDbObjectId CreatePlomUcs(const AcGePoint3d& origin) {
  CStringArray names;
  names.Add(kPlomUcs);
  AcArray<AcGePoint3d> origins;
  origins.append(origin);
  AcArray<double> angles;
  angles.append(0.0);
  ArxUCS::Arx_setAllCoordinate(names, origins, angles);
  AcDbObjectId id;
  ArxUCS::Arx_getCoordinate(kPlomUcs, id);
  return id;
}

// "UCS" "a" "": the current named UCS made current again from its record.
void ApplyCurrentUcs() {
  CmdEchoOff echo;
  acedCommand(RTSTR, L"UCS", RTSTR, L"a", RTSTR, L"", 0);
}

}  // namespace

CString PatternOriginText(double value) {
  CString text;
  text.Format(L"%.15G", value);
  if (std::wcstod(text.GetString(), nullptr) != value) text.Format(L"%.17G", value);
  return text;
}

PatternOriginUcs::PatternOriginUcs(AcDbObjectId hatch, AcGeVector2d displacement) {
  const AcGePoint2d recorded = RecordedOrigin(hatch);
  const AcGeVector3d shift(displacement.x + recorded.x, displacement.y + recorded.y, 0);
  acedGetCurrentUCS(startUcs_);
  const AcDbObjectId current = acdbHostApplicationServices()->workingDatabase()->ucsname();
  named_ = !current.isNull();
  if (named_) {
    // The current named UCS itself moves, to the point given in its own coordinates.
    record_ = current;
    origin_ = AcGePoint3d::kOrigin + shift;
    origin_.transformBy(startUcs_);
    if (!MoveUcsRecord(record_, origin_, &startOrigin_)) return;
    ApplyCurrentUcs();
  } else if (ArxUCS::Arx_getCoordinate(kPlomUcs, record_)) {
    {
      AcDbObjectPointer<AcDbUCSTableRecord> opened(record_, AcDb::kForRead);
      if (opened.openStatus() != Acad::eOk) return;
      startOrigin_ = opened->origin();
    }
    origin_ = AcGePoint3d(startOrigin_.x + shift.x, startOrigin_.y + shift.y, 0);
    if (!MoveUcsRecord(record_, origin_, nullptr)) return;
  } else {
    startOrigin_ = AcGePoint3d::kOrigin;
    origin_ = AcGePoint3d(shift.x, shift.y, 0);
    record_ = CreatePlomUcs(origin_);
    if (record_.isNull()) return;
  }
  if (!named_) {
    echo_.emplace();
    acedCommand(RTSTR, L"UCS", RTSTR, L"R", RTSTR, kPlomUcs, 0);
  }
  ready_ = true;
}

PatternOriginUcs::~PatternOriginUcs() {
  if (!ready_) return;
  if (!named_) {
    acedCommand(RTSTR, L"UCS", RTSTR, L"W", 0);
    // An unnamed UCS of the user's is current again rather than lost to World.
    acedSetCurrentUCS(startUcs_);
    echo_.reset();
  }
  if (!MoveUcsRecord(record_, startOrigin_, nullptr) || !named_) return;
  // The named UCS is applied again, so that the current UCS is the record as it was.
  ApplyCurrentUcs();
}

void PatternOriginUcs::TakeOver(AcDbObjectId oldHatch, AcDbObjectId newHatch) const {
  {
    AcDbObjectPointer<AcDbHatch> made(newHatch, AcDb::kForWrite);
    if (made.openStatus() == Acad::eOk) made->setOriginPoint(AcGePoint2d(origin_.x, origin_.y));
  }
  ArxEntity::Arx_SetPropertiesFrom(oldHatch, newHatch);
  AcGePoint3d recorded = origin_;
  if (named_) recorded.transformBy(startUcs_.inverse());
  SetHatchOriginXdata(newHatch, PatternOriginText(recorded.x), PatternOriginText(recorded.y));
  ArxEntity::Arx_EraseEntity(oldHatch);
}
