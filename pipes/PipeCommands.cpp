#include "pipes/PipeCommands.h"

#include "ed/printf.h"
#include "pipes/CDlgDrawPipe.h"
#include "pipes/InputPipeEle.h"

namespace {

template <int Row>
void CmdPipe();

// CALPIPEHSPACE, CHECKPIPECOLLISION, PIPEDIM and DIMPIPEELE join the table with their dialogs.
constexpr PipeCommand kCommands[] = {
    {L"DRAWPIPELINE", L"\n管线布置:", DrawPipeLine, CmdPipe<0>},
    {L"INPUTPIPEELE", L"\n标高输入:", InputPipeEle, CmdPipe<1>},
};

template <int Row>
void CmdPipe() {
  acutPrintf(L"%s", kCommands[Row].title);
  kCommands[Row].body();
}

}  // namespace

std::span<const PipeCommand> PipeCommandTable() { return kCommands; }
