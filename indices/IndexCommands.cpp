#include "indices/IndexCommands.h"

#include "ed/frame.h"
#include "ed/printf.h"
#include "indices/CDlgCalArchArea.h"
#include "indices/CDlgCalArchZDArea.h"
#include "indices/CDlgCalGHPoltArea.h"
#include "indices/CDlgPoltArchCubage.h"
#include "indices/CDlgPoltArchDensity.h"
#include "indices/CDlgVirescenceArea.h"
#include "indices/CDlgVirescenceRadio.h"
#include "indices/IndexResources.h"

namespace {

// Runs the dialog modally under AutoCAD's main frame, with the module's
// resources pushed for its lifetime. The document is not locked: the dialogs'
// actions take what they need.
template <class Dialog>
void RunDialog() {
  IndexResourceScope resources;
  Dialog dialog(acedGetAcadFrame());
  dialog.DoModal();
}

template <int Row>
void CmdIndex();

constexpr IndexCommand kCommands[] = {
    {L"CALGHPOLTAREA", L"\n统计总用地面积:", RunDialog<CDlgCalGHPoltArea>, CmdIndex<0>},
    {L"CALCONSTRUCTJZAREA", L"\n统计建构筑面积:", RunDialog<CDlgCalArchArea>, CmdIndex<1>},
    {L"CALCONSTRUCTZDAREA", L"\n统计建构筑占地面积:", RunDialog<CDlgCalArchZDArea>, CmdIndex<2>},
    {L"CALPOLTARCHDENSITY", L"\n统计地块建筑密度:", RunDialog<CDlgPoltArchDensity>, CmdIndex<3>},
    {L"CALPOLTARCHCUBAGE", L"\n统计地块建筑容积率:", RunDialog<CDlgPoltArchCubage>, CmdIndex<4>},
    {L"CALVIRESCENCEAREA", L"\n统计地块绿化面积:", RunDialog<CDlgVirescenceArea>, CmdIndex<5>},
    {L"CALVIRESCENCERADIO", L"\n统计地块绿地率:", RunDialog<CDlgVirescenceRadio>, CmdIndex<6>},
};

template <int Row>
void CmdIndex() {
  acutPrintf(L"%s", kCommands[Row].title);
  kCommands[Row].body();
}

}  // namespace

std::span<const IndexCommand> IndexCommandTable() { return kCommands; }
