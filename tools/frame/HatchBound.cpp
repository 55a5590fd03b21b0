/*
 * Rebuilds the outline of each selected hatch as separate curves, joins them where there are
 * several, and moves the results to the layer read from that hatch.
 */
#include "tools/frame/HatchBound.h"

#include "base/ArxEntity.h"
#include "tools/edit/ConvergeCurves.h"
#include "tools/frame/hatch_boundary.h"
#include "tools/frame/hatch_selection.h"
#include "ui/cstring.h"

void MakeHatchBound() {
  AcDbObjectIdArray hatches;
  if (!SelectHatches(hatches)) return;
  for (int k = 0; k < hatches.length(); ++k) {
    CString layer;
    ArxEntity::Arx_GetEntLayer(hatches[k], layer);
    AcArray<AcDbObjectId> bound;
    RebuildHatchBoundary(hatches[k], bound);
    // A single piece skips the joining, so this copy is what carries it to the layer change.
    AcDbObjectIdArray onLayer = bound;
    // Pieces the joining leaves alone keep the layer they were made on.
    if (bound.length() > 1) ConvergeCurvesToPolylines(bound, onLayer);
    for (int i = 0; i < onLayer.length(); ++i) ArxEntity::Arx_ChangeEntLayer(onLayer[i], layer);
  }
}
