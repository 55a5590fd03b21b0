#pragma once
// CSetupApp: the installer's start. It runs the frame, whose start runs the
// wizard; the program ends when the frame closes.
class CSetupApp {
 public:
  // Runs the program; false, as the program ends with the frame.
  bool InitInstance();
  // The installer's dialog templates and strings, under its module handle.
  static void AddResources();
};
