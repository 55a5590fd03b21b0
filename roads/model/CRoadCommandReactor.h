#pragma once
// The road module's editor reactor: it closes the road tip when another command starts, when the tip's own
// command is cancelled or fails, and on a double or right click in the drawing.
#include "ed/editor.h"

class CRoadCommandReactor : public AcEditorReactor {
 public:
  void commandWillStart(const ACHAR* cmdStr) override;
  void commandCancelled(const ACHAR* cmdStr) override;
  void commandFailed(const ACHAR* cmdStr) override;
  void beginDoubleClick(const AcGePoint3d& clickPoint) override;
  void beginRightClick(const AcGePoint3d& clickPoint) override;
};
