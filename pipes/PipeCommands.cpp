#include "pipes/PipeCommands.h"

#include "ed/printf.h"
#include "pipes/CDlgDrawPipe.h"
#include "pipes/CDlgPlaneSpace.h"
#include "pipes/PipeCollision.h"
#include "pipes/InputPipeEle.h"

namespace {

template <int Row>
void CmdPipe();

// PIPEDIM and DIMPIPEELE join the table with their labels.
constexpr PipeCommand kCommands[] = {
    {L"DRAWPIPELINE", L"\n管线布置:", DrawPipeLine, CmdPipe<0>},
    {L"INPUTPIPEELE", L"\n标高输入:", InputPipeEle, CmdPipe<1>},
    {L"CALPIPEHSPACE", L"\n平面间距计算:", CalPipeHSpaceDialog, CmdPipe<2>},
    {L"CHECKPIPECOLLISION", L"\n碰撞检查:", CheckPipeCollision, CmdPipe<3>},
};

template <int Row>
void CmdPipe() {
  acutPrintf(L"%s", kCommands[Row].title);
  kCommands[Row].body();
}

}  // namespace

std::span<const PipeCommand> PipeCommandTable() { return kCommands; }
