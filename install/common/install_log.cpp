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
  }
  return "";
}
