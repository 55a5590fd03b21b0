/*
 * Ties each command's name and title to a body and to the CmdPipe function that prints the title
 * before running that body.
 */
#include "pipes/PipeCommands.h"

#include "ed/printf.h"
#include "pipes/CDlgDrawPipe.h"
#include "pipes/CDlgPlaneSpace.h"
#include "pipes/PipeCollision.h"
#include "pipes/CDlgPipeDim.h"
#include "pipes/InputPipeEle.h"
#include "pipes/PipeLabels.h"

namespace {

// Declared ahead of the table, which takes the functions' addresses while their bodies read the
// table.
template <int Row>
void CmdPipe();

// CmdPipe's number must equal the entry's own row, since it looks up title and body there.
constexpr PipeCommand kCommands[] = {
    {L"DRAWPIPELINE", L"\n管线布置:", DrawPipeLine, CmdPipe<0>},
    {L"INPUTPIPEELE", L"\n标高输入:", InputPipeEle, CmdPipe<1>},
    {L"CALPIPEHSPACE", L"\n平面间距计算:", CalPipeHSpaceDialog, CmdPipe<2>},
    {L"CHECKPIPECOLLISION", L"\n碰撞检查:", CheckPipeCollision, CmdPipe<3>},
    {L"PIPEDIM", L"\n管线标注:", PipeDim, CmdPipe<4>},
    {L"DIMPIPEELE", L"\n标高标注:", DimPipeEle, CmdPipe<5>},
};

template <int Row>
void CmdPipe() {
  acutPrintf(L"%s", kCommands[Row].title);
  kCommands[Row].body();
}

}  // namespace

std::span<const PipeCommand> PipeCommandTable() { return kCommands; }
