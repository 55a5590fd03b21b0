#pragma once
// The commands of the group "TARVOLOAD".
#include "win/wintypes.h"

// The module's resource handle (the loader's templates are registered under it).
HINSTANCE LoaderResources();

void CmdMenuShiftSys();
void CmdMenuShiftCad();
void CmdShowCompanyInfo();
void CmdOpenPlomGf();
void CmdOpenPlomHelp();
void CmdOpenPlomReadme();
void CmdOpenTemplateDrawing();

// Shows the start-up picture with the loader's resources current; it closes itself after three seconds.
void ShowStartupPicture();
