#pragma once
// Registry contents of three machines the installer programs are tried on,
// written through the registry helpers into the registry file in use.
//  A: only the 64-bit AutoCAD 2010 (R18.0), keys without prefix, "CurVer" in
//     HKEY_CURRENT_USER, base profile "<<未命名配置>>" with a support path.
//  B: only a 32-bit AutoCAD 2006 (R16.2) under "Wow6432Node", no "CurVer".
//  C: R17.0 and R17.1 with an empty "AcadLocation" and a filled "Location";
//     R19.1 whose only profile is "<<未命名配置>>" (with trusted paths of its
//     own); QUENDAR installed in " D:\\Q ".
#include <string>

#include "reg_helpers.h"
#include "rx/text_codec.h"

namespace machines {

inline const std::string kBaseSupportA = "C:\\Program Files\\AutoCAD 2010\\support;C:\\Fonts";
inline const std::string kBaseTrustedC = "C:\\Tools\\lisp;";

inline std::string gbk(const wchar_t* text) { return korvelToGbk(text); }

inline void machineA() {
  RegWriteUserString("Software\\Autodesk\\AutoCAD\\R18.0", "CurVer", "ACAD-8001:804");
  RegWriteMachineString("SOFTWARE\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804", "AcadLocation",
                        "C:\\Program Files\\AutoCAD 2010");
  RegWriteUserString("Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804\\Profiles\\" + gbk(L"<<未命名配置>>") +
                         "\\General",
                     "ACAD", kBaseSupportA);
}

inline void machineB() {
  RegWriteMachineString("SOFTWARE\\Wow6432Node\\Autodesk\\AutoCAD\\R16.2\\ACAD-4001:409", "AcadLocation",
                        "C:\\Program Files (x86)\\AutoCAD 2006\\");
}

inline void machineC() {
  for (const char* release : {"R17.0", "R17.1"}) {
    const std::string product = std::string(release) == "R17.0" ? "ACAD-5001:804" : "ACAD-6001:804";
    const std::string key = "SOFTWARE\\Autodesk\\AutoCAD\\" + std::string(release) + "\\" + product;
    RegWriteMachineString(key, "AcadLocation", "");
    RegWriteMachineString(key, "Location", "C:\\AutoCAD " + std::string(release));
  }
  RegWriteUserString("Software\\Autodesk\\AutoCAD\\R19.1", "CurVer", "ACAD-D001:804");
  RegWriteMachineString("SOFTWARE\\Autodesk\\AutoCAD\\R19.1\\ACAD-D001:804", "Location", "C:\\AutoCAD 2014\\");
  const std::string profile = "Software\\Autodesk\\AutoCAD\\R19.1\\ACAD-D001:804\\Profiles\\" + gbk(L"<<未命名配置>>");
  RegWriteUserString(profile + "\\General", "ACAD", "C:\\AutoCAD 2014\\support");
  RegWriteUserString(profile + "\\Variables", "TRUSTEDPATHS", kBaseTrustedC);
  RegWriteMachineString("SOFTWARE\\Brenmoor\\QUENDAR\\V9", "installPath", " D:\\Q ");
}

}  // namespace machines
