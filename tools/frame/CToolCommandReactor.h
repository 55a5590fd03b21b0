#pragma once
// The tools module's editor reactor: it removes the current drawing's entity tip when any command but
// DISTILLENTPARA starts, when any command is cancelled or fails, and on a double or right click in the drawing.
#include "ed/editor.h"

class CToolCommandReactor : public AcEditorReactor {
 public:
  void commandWillStart(const ACHAR* cmdStr) override;
  void commandCancelled(const ACHAR* cmdStr) override;
  void commandFailed(const ACHAR* cmdStr) override;
  void beginDoubleClick(const AcGePoint3d& clickPoint) override;
  void beginRightClick(const AcGePoint3d& clickPoint) override;
};
