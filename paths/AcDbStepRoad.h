#pragma once
// AcDbStepRoad: a stepped path, a centred band along straight segments
// crossed by tread lines laid in flights, with a landing before the first
// flight and between flights. DRAWSTEPROAD drags it and explodes it into its
// two edge polylines and one line per tread.
#include "paths/AcDbPathEntity.h"

class AcDbStepRoad : public AcDbPathEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbStepRoad);
  AcDbStepRoad();

  double roadWidth() const;
  double treadWidth() const;
  int treadCount() const;
  double landingWidth() const;
  Acad::ErrorStatus setRoadWidth(double width);
  Acad::ErrorStatus setTreadWidth(double width);
  Acad::ErrorStatus setTreadCount(int count);
  Acad::ErrorStatus setLandingWidth(double width);

  // The edges: the straight path's outline, centred, of the road width.
  void getOutline(AcGePoint3dArray& left, AcGePoint3dArray& right) const;
  void getEdgeRuns(AcGePoint3dArray& left, AcGePoint3dArray& right) const override { getOutline(left, right); }
  // The left and right ends of every tread, in order along the path.
  void getTreads(AcGePoint3dArray& lefts, AcGePoint3dArray& rights) const;
  // Moves the ends of segment `index` inwards to where the inner side of its
  // corners begins; a single segment keeps its ends.
  static void trimSegment(AcGePoint3dArray left, AcGePoint3dArray right, AcGePoint3d& start, AcGePoint3d& end,
                          int index);
  // The tread ends along one segment, the first flight starting `offset` from its start.
  void layTreads(const AcGePoint3d& start, const AcGePoint3d& end, double offset, AcGePoint3dArray& lefts,
                 AcGePoint3dArray& rights) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 protected:
  double edgeWidth() const override { return 0.35; }
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

 private:
  int treadLineWeight_ = 25;
  double roadWidth_ = 0.0;
  double treadWidth_ = 0.0;
  int treadCount_ = 0;
  double landingWidth_ = 0.0;
};
