#pragma once
// The crown outline jigs: the outline grows by one segment of fixed length
// toward the cursor whenever the cursor is at least that far from its last
// point; when the drag ends, segments of the same kind close it back to its
// start, the last one shortened to fit. LatifoliateJig draws broad-leaved
// forests, CConiferJip conifer forests and FrutexJig shrubs.
#include <memory>

#include "db/objectid.h"
#include "db/polyline.h"
#include "ed/jig.h"
#include "ge/arrays.h"

class CrownOutlineJig : public AcEdJig {
 public:
  ~CrownOutlineJig() override = default;

  void Init(AcGePoint3d start);
  // Runs the drag and closes the outline. A pick, C or Enter appends it (as
  // long as it has a vertex) and leaves its id in outlineId; Esc drops it.
  void DoDrag();

  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override { return outline.get(); }

  AcDbObjectId outlineId;
  // Whether the last drag ended with Esc.
  bool Cancelled() const { return cancelled; }

 protected:
  // The vertices and bulges of one segment from `from` to `to`.
  virtual void BuildSegment(AcGePoint3d from, AcGePoint3d to, AcGePoint3dArray& points, AcGeDoubleArray& bulges) = 0;

  double segmentLength = 0;

 private:
  void AddPending();

  bool cancelled = false;
  AcGePoint3d previousPoint;
  AcGePoint3d lastPoint;
  AcGePoint3d startPoint;
  std::unique_ptr<AcDbPolyline> outline;
  AcGePoint3dArray pendingPoints;
  AcGeDoubleArray pendingBulges;
};

class LatifoliateJig : public CrownOutlineJig {
 public:
  void SetArcLength(double length) { segmentLength = length; }

 protected:
  void BuildSegment(AcGePoint3d from, AcGePoint3d to, AcGePoint3dArray& points, AcGeDoubleArray& bulges) override;
};

class CConiferJip : public CrownOutlineJig {
 public:
  void SetLengths(double arcLength, double spike) {
    segmentLength = arcLength;
    spikeLength = spike;
  }

 protected:
  void BuildSegment(AcGePoint3d from, AcGePoint3d to, AcGePoint3dArray& points, AcGeDoubleArray& bulges) override;

 private:
  double spikeLength = 0;
};

class FrutexJig : public CrownOutlineJig {
 public:
  void SetArcLength(double length) { segmentLength = length; }

 protected:
  void BuildSegment(AcGePoint3d from, AcGePoint3d to, AcGePoint3dArray& points, AcGeDoubleArray& bulges) override;
};
