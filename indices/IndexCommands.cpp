/*
 * Ties each command to a modal dialog through one constant table. The registered function
 * CmdIndex<Row> looks up its own row, prints the title and calls the body, which is RunDialog for
 * that dialog class. A command function takes no arguments, so the row travels as a template
 * argument.
 */
#include "indices/IndexCommands.h"

#include "ed/frame.h"
#include "ed/printf.h"
#include "indices/CDlgCalArchArea.h"
#include "indices/CDlgCalArchZDArea.h"
#include "indices/CDlgCalGHPoltArea.h"
#include "indices/CDlgColligateIndex.h"
#include "indices/CDlgEconomyIndex.h"
#include "indices/CDlgPoltArchCubage.h"
#include "indices/CDlgPoltArchDensity.h"
#include "indices/CDlgPublicProjectIndex.h"
#include "indices/CDlgVirescenceArea.h"
#include "indices/CDlgVirescenceRadio.h"
#include "indices/IndexResources.h"

namespace {

// Runs the dialog modally under AutoCAD's main frame, with the module's
// resources pushed for its lifetime. The document is not locked: the dialogs'
// actions take what they need.
template <class Dialog>
void RunDialog() {
  // Declared before the dialog, so the handle is pushed before the dialog is constructed and
  // popped only after it is destroyed.
  IndexResourceScope resources;
  Dialog dialog(acedGetAcadFrame());
  dialog.DoModal();
}

// Declared ahead because the table stores its instances, while its definition reads the table.
template <int Row>
void CmdIndex();

// The number in CmdIndex<n> must equal the row's position: with CmdIndex<3> in row 4, that command
// would print and run row 3.
constexpr IndexCommand kCommands[] = {
    {L"ECONOMYINDEX", L"\n城市经济技术指标表:", RunDialog<CDlgEconomyIndex>, CmdIndex<0>},
    {L"COLLIGATEINDEX", L"\n规划综合技术指标表:", RunDialog<CDlgColligateIndex>, CmdIndex<1>},
    {L"PUBLICPROJECTINDEX", L"\n公用工程指标表:", RunDialog<CDlgPublicProjectIndex>, CmdIndex<2>},
    {L"CALGHPOLTAREA", L"\n统计总用地面积:", RunDialog<CDlgCalGHPoltArea>, CmdIndex<3>},
    {L"CALCONSTRUCTJZAREA", L"\n统计建构筑面积:", RunDialog<CDlgCalArchArea>, CmdIndex<4>},
    {L"CALCONSTRUCTZDAREA", L"\n统计建构筑占地面积:", RunDialog<CDlgCalArchZDArea>, CmdIndex<5>},
    {L"CALPOLTARCHDENSITY", L"\n统计地块建筑密度:", RunDialog<CDlgPoltArchDensity>, CmdIndex<6>},
    {L"CALPOLTARCHCUBAGE", L"\n统计地块建筑容积率:", RunDialog<CDlgPoltArchCubage>, CmdIndex<7>},
    {L"CALVIRESCENCEAREA", L"\n统计地块绿化面积:", RunDialog<CDlgVirescenceArea>, CmdIndex<8>},
    {L"CALVIRESCENCERADIO", L"\n统计地块绿地率:", RunDialog<CDlgVirescenceRadio>, CmdIndex<9>},
};

template <int Row>
void CmdIndex() {
  acutPrintf(L"%s", kCommands[Row].title);
  kCommands[Row].body();
}

}  // namespace

std::span<const IndexCommand> IndexCommandTable() { return kCommands; }
