#pragma once
// Internal to host/ui: the control object a dialog makes for a template's
// control kind (replaced later by a module's member object through DDX_Control
// or SubclassDlgItem).
#include <memory>

#include "ui/wnd.h"

namespace korvel_ui {
std::unique_ptr<CWnd> createControl(ControlKind kind);
}
