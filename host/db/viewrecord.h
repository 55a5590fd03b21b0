#pragma once
// Views and viewport configurations: what part of the drawing a window
// shows (centre and size in view coordinates, view direction, target, twist,
// lens and clipping).
#include "db/symtable.h"

class AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAbstractViewTableRecord);
  AcDbAbstractViewTableRecord();
  ACDB_DXF_FIELDS(AcDbAbstractViewTableRecord)

  AcGePoint2d centerPoint() const { return center_; }
  void setCenterPoint(const AcGePoint2d& center) { center_ = center; }
  double height() const { return height_; }
  void setHeight(double height) { height_ = height; }
  double width() const { return width_; }
  void setWidth(double width) { width_ = width; }
  AcGePoint3d target() const { return target_; }
  void setTarget(const AcGePoint3d& target) { target_ = target; }
  AcGeVector3d viewDirection() const { return direction_; }
  void setViewDirection(const AcGeVector3d& direction) { direction_ = direction; }
  double viewTwist() const { return twist_; }
  void setViewTwist(double radians) { twist_ = radians; }
  double lensLength() const { return lens_; }
  void setLensLength(double length) { lens_ = length; }
  double frontClipDistance() const { return frontClip_; }
  void setFrontClipDistance(double d) { frontClip_ = d; }
  double backClipDistance() const { return backClip_; }
  void setBackClipDistance(double d) { backClip_ = d; }
  bool perspectiveEnabled() const { return (viewMode_ & 1) != 0; }
  void setPerspectiveEnabled(bool on) { setMode(1, on); }
  bool frontClipEnabled() const { return (viewMode_ & 2) != 0; }
  void setFrontClipEnabled(bool on) { setMode(2, on); }
  bool backClipEnabled() const { return (viewMode_ & 4) != 0; }
  void setBackClipEnabled(bool on) { setMode(4, on); }
  bool frontClipAtEye() const { return (viewMode_ & 16) == 0; }
  void setFrontClipAtEye(bool atEye) { setMode(16, !atEye); }

 protected:
  Adesk::Int16 viewMode() const { return viewMode_; }
  // The perspective and clipping bits of a view mode as a file holds it.
  void setViewModeBits(Adesk::Int16 mode);

 private:
  void setMode(Adesk::Int16 bit, bool on) { viewMode_ = static_cast<Adesk::Int16>(on ? viewMode_ | bit : viewMode_ & ~bit); }

  AcGePoint2d center_;
  double height_ = 1.0;
  double width_ = 1.0;
  AcGePoint3d target_;
  AcGeVector3d direction_ = AcGeVector3d::kZAxis;
  double twist_ = 0.0;
  double lens_ = 50.0;
  double frontClip_ = 0.0;
  double backClip_ = 0.0;
  Adesk::Int16 viewMode_ = 0;
};

class AcDbViewTableRecord : public AcDbAbstractViewTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbViewTableRecord);
  AcDbViewTableRecord();
  ACDB_DXF_FIELDS(AcDbViewTableRecord)

  bool isPaperspaceView() const { return paperspace_; }
  void setIsPaperspaceView(bool paper) { paperspace_ = paper; }
  Adesk::Int16 flags() const override { return paperspace_ ? 1 : 0; }

 private:
  bool paperspace_ = false;
};

class AcDbViewTable : public AcDbTypedSymbolTable<AcDbViewTableRecord> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbViewTable);
  const ACHAR* tableName() const override { return L"VIEW"; }
};
using AcDbViewTableIterator = AcDbViewTable::Iterator;

// The viewport configuration "*Active" holds the model view shown.
class AcDbViewportTableRecord : public AcDbAbstractViewTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord);
  AcDbViewportTableRecord();
  ACDB_DXF_FIELDS(AcDbViewportTableRecord)
  bool allowsLeadingStar() const override { return true; }
};

class AcDbViewportTable : public AcDbTypedSymbolTable<AcDbViewportTableRecord> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbViewportTable);
  const ACHAR* tableName() const override { return L"VPORT"; }
};
using AcDbViewportTableIterator = AcDbViewportTable::Iterator;
