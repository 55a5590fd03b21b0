#pragma once
// Messages the host sends to a module's entry point, and the entry point's
// answers.
//
// A module defines its entry point after including this header:
//
//   #include "rx/appmsg.h"
//   extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) { ... }
//
// The declaration below gives the symbol default visibility, so the entry
// point stays visible while a module built with hidden visibility keeps every
// other symbol to itself.
#include "rx/types.h"

namespace AcRx {
enum AppMsgCode {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
  kDependencyMsg = 10,
  kNoDependencyMsg = 11,
  kOleUnloadAppMsg = 12,
  kPreQuitMsg = 13,
  kInitDialogMsg = 14,
  kEndDialogMsg = 15,
  kSuspendMsg = 16,
};

enum AppRetCode {
  kRetOK = 0,
  kRetError = 3,
};
}  // namespace AcRx

// Marks what a module shares with the modules that link against it (the
// base library's exported classes: class KORVEL_MODULE_EXPORT ArxEntity).
#define KORVEL_MODULE_EXPORT __attribute__((visibility("default")))

extern "C" KORVEL_MODULE_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
