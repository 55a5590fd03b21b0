#pragma once
// The product's registry keys and the names of its shortcuts, which the
// installer writes and the launcher and the uninstaller read. GBK bytes, the
// desktop programs' ANSI code page.
#include <string>

#include "rx/text_codec.h"

// HKEY_LOCAL_MACHINE: "installPath", "Ver", "KORVELforCADVer", "AlwaysforCADVer".
inline const std::string kProductKey = "SOFTWARE\\Brenmoor\\KORVEL\\V6";
// HKEY_LOCAL_MACHINE: the entry that lists the product among the installed programs.
inline const std::string kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KORVEL V6";
// The maker's key above the product key; it goes when the product was the last thing in it.
inline const std::string kMakerKey = "SOFTWARE\\Brenmoor";

// The program group below the user's Programs folder and the shortcuts the installer makes.
inline const std::string kProgramGroup = korvelToGbk(L"园林景观设计软件 KORVEL V6.0");
inline const std::string kLauncherShortcut = korvelToGbk(L"园林景观设计软件.LNK");
inline const std::string kWebShortcut = korvelToGbk(L"Brenmoor网站.LNK");
inline const std::string kLibraryToolShortcut = korvelToGbk(L"批量导入图库.LNK");
inline const std::string kUninstallShortcut = korvelToGbk(L"KORVEL V6.0 卸载程序.LNK");

// The programs as the installation source and the install folder hold them.
inline const std::string kLauncherProgram = "KORVEL-64.exe";
inline const std::string kLibraryToolProgram = "Pinnow-64.exe";
inline const std::string kUninstallProgram = "Uninstall-64.exe";

// The maker's folder that the default and the browsed destinations end in, before the product's own.
inline const std::string kMakerFolder = "Brenmoor";
