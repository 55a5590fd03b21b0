#pragma once
// CUninstallApp: the uninstaller's start. It asks once, then runs the dialog
// that removes the installation; the program ends with the dialog.
class CUninstallApp {
 public:
  // Runs the program; false, as the program ends after the dialog.
  bool InitInstance();
};
