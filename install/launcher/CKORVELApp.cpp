/*
 * Decides whether the launcher opens a shortcut at once or shows its dialog. Install folder,
 * remembered choice and "always" mark come from the product key; the mark counts only when it is
 * "1" after trimming and the shortcut exists. Otherwise choice and folder go to the dialog.
 */
#include "CKORVELApp.h"

#include <cstdlib>

#include "CKORVELDlg.h"
#include "folder_text.h"
#include "product.h"
#include "reg_helpers.h"
#include "rx/text_codec.h"
#include "shell_open.h"
#include "ui/resources.h"
#include "win/files.h"

std::string CKORVELApp::TrimmedText(const std::string& text) {
  const std::string blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string CKORVELApp::ReadInstallFolder() {
  std::string folder;
  if (!RegReadMachineString(kProductKey, "installPath", folder)) return "";
  return withSeparator(folder);
}

bool CKORVELApp::InitInstance() {
  const std::string install = ReadInstallFolder();
  std::string text;
  RegReadMachineString(kProductKey, "KORVELforCADVer", text);
  // atoi gives 0 for an empty or non-numeric text, and launcherShortcut answers 0 with 2004's
  // shortcut.
  const int choice = std::atoi(TrimmedText(text).c_str());
  RegReadMachineString(kProductKey, "AlwaysforCADVer", text);
  if (TrimmedText(text) == "1") {
    const std::string name = launcherShortcut(choice);
    if (PathFileExistsW(korvelFromGbk(install + name).c_str())) {
      ShellOpenMaximised(nullptr, korvelFromGbk(name), korvelFromGbk(install));
      return false;
    }
  }
  const HINSTANCE module = korvelModuleHandle(L"KORVEL.exe");
  AfxSetResourceHandle(module);
  // The template has to be registered before DoModal looks for it by its id.
  CKORVELDlg::AddTemplate(module);
  CKORVELDlg dialog;
  dialog.m_nChoice = choice;
  dialog.m_installFolder = install;
  dialog.DoModal();
  return false;
}
