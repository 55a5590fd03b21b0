/*
 * Maps log kinds to their line prefixes, and builds and undoes the suffixes of kept copies.
 */
#include "install_log.h"

const char* installLogPrefix(InstallLogKind kind) {
  switch (kind) {
    case InstallLogKind::FileCopy:
      return "File Copy: ";
    case InstallLogKind::MadeDir:
      return "Made Dir: ";
    case InstallLogKind::RegCtrl:
      return "Reg Ctrl: ";
    case InstallLogKind::RegKey:
      return "RegDB Key: ";
    case InstallLogKind::CopyFailed:
      return "Copy Failed: ";
    case InstallLogKind::KeptCopy:
      return "Kept Copy: ";
  }
  return "";
}

std::string keptCopySuffix(int n) { return n <= 1 ? ".bak" : ".bak" + std::to_string(n); }

std::string keptCopyOriginal(const std::string& keptCopy) {
  // The last ".bak" counts: "a.bak.bak2" gives back "a.bak".
  const std::size_t suffix = keptCopy.rfind(".bak");
  if (suffix == std::string::npos || suffix == 0) return "";
  const std::string number = keptCopy.substr(suffix + 4);
  // Only digits or nothing may follow, so "a.bak2" gives "a" while "a.bakery" is refused.
  if (number.find_first_not_of("0123456789") != std::string::npos) return "";
  return keptCopy.substr(0, suffix);
}
