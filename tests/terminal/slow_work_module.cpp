// A module for the tests of keys typed while a command works. Its commands
// work until the test lets them go on, so that what the test types arrives
// while they work, however fast the machine is:
// - SLOWFILL asks for a point, works, then asks which fill the area gets
//   (as the road fills ask), and again for a point, until Esc or Enter;
// - BREAKWAIT works until acedUsrBrk reports a break.
// A command works until a file "go" appears in the current folder (it takes
// the file away) or a minute has passed.
#include <chrono>
#include <filesystem>
#include <thread>

#include "ed/cmdstack.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"

namespace {

const ACHAR* const kGroup = L"SLOWWORKTEST";
constexpr auto kLongest = std::chrono::minutes(1);
constexpr auto kStep = std::chrono::milliseconds(10);

void workUntilLetGo() {
  acutPrintf(L"\n正在计算...");
  const auto end = std::chrono::steady_clock::now() + kLongest;
  std::error_code ec;
  while (!std::filesystem::remove("go", ec) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(kStep);
}

void slowFill() {
  for (;;) {
    ads_point p;
    if (acedGetPoint(nullptr, L"\n指定填充点:", p) != RTNORM) return;
    workUntilLetGo();
    acedInitGet(0, L"1 2 3");
    ACHAR answer[16] = {0};
    const int status = acedGetKword(L"\n对该区域进行...填充?[车道<1>/人行道<2>/不填充<3>]<1>:", answer, 16);
    acutPrintf(L"\n填充: %s", status == RTNORM ? answer : status == RTNONE ? L"1" : L"无");
  }
}

void breakWait() {
  acutPrintf(L"\n正在计算...");
  const auto end = std::chrono::steady_clock::now() + kLongest;
  while (std::chrono::steady_clock::now() < end) {
    if (acedUsrBrk()) {
      acutPrintf(L"\n计算已中断。");
      return;
    }
    std::this_thread::sleep_for(kStep);
  }
  acutPrintf(L"\n计算未被中断。");
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      acedRegCmds->addCommand(kGroup, L"SLOWFILL", L"SLOWFILL", ACRX_CMD_MODAL, slowFill);
      acedRegCmds->addCommand(kGroup, L"BREAKWAIT", L"BREAKWAIT", ACRX_CMD_MODAL, breakWait);
      break;
    case AcRx::kUnloadAppMsg:
      acedRegCmds->removeGroup(kGroup);
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
