#pragma once
// Makes a layer current (creating it when missing) for its lifetime and the
// layer that was current before current again when it goes, on every way
// out of a drawing routine.
#include "base/ArxLayer.h"
#include "db/database.h"

class CurrentLayerScope {
 public:
  explicit CurrentLayerScope(const CString& layer) : previous_(ArxLayer::Arx_setLayer(layer)) {}
  ~CurrentLayerScope() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db && !previous_.isNull()) db->setClayer(previous_);
  }
  CurrentLayerScope(const CurrentLayerScope&) = delete;
  CurrentLayerScope& operator=(const CurrentLayerScope&) = delete;

 private:
  AcDbObjectId previous_;
};
