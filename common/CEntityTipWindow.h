#pragma once
// The entity property tip: while on in a drawing, CEntityTipWindow (an input-point monitor) shows beside the
// cursor the kind, layer, colour, linetype and lineweight of the entity under it, in the module's tip window
// (CAcadTipCtr). The module that runs it keeps each drawing's monitor in a slot of its settings record, which
// DistillEntPara fills and RemoveEntityTip empties.
#include <memory>

#include "common/CCursorTipMonitor.h"
#include "db/objectid.h"
#include "ui/array.h"

class CEntityTipWindow : public CCursorTipMonitor {
 public:
  CEntityTipWindow(bool attach, AcApDocument* document) : CCursorTipMonitor(attach, document) {}

 protected:
  // The first entity the ±0.5 pass-point selection finds.
  bool FindAt(const AcGePoint3d& point) override;
  // Five lines "name: value".
  void TipLines(CStringArray& lines) override;

 private:
  AcDbObjectId found_;
};

// A drawing's entity tip, as its module's settings record holds it.
using EntityTipSlot = std::unique_ptr<CEntityTipWindow>;

// The body of DISTILLENTPARA: a monitor for the current drawing in its slot, unless the slot holds one.
void DistillEntPara(EntityTipSlot& slot);
// Deletes the drawing's monitor, when there is one, and empties the slot.
void RemoveEntityTip(EntityTipSlot& slot);
// The five property names ("实体名", "层名", "颜色", "线型", "线宽") and the entity's values.
void BuildEntityTipLines(AcDbObjectId id, CStringArray& names, CStringArray& values);
