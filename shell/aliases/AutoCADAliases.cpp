/*
 * Keeps the desktop host's standard aliases as a fixed table and hands them out as a list.
 * CDlgShortCut fetches the list once when it opens and refuses any alias found in it. Only whether
 * an alias is present matters there, so the repeated "-B" does no harm.
 */
#include "shell/aliases/AutoCADAliases.h"

#include <iterator>

namespace {

// The desktop host's standard aliases, in the order of its alias file ("-B" stands three times).
constexpr const wchar_t* kAliases[] = {
    L"3A", L"3DO", L"3F", L"3P", L"A", L"ADC", L"AA", L"AL", L"AP", L"AR", L"-AR", L"ATT", L"-ATT", L"ATE", L"-ATE",
    L"ATTE", L"B", L"-B", L"BH", L"BO", L"-BO", L"-B", L"BR", L"-B", L"C", L"CH", L"-CH", L"CHA", L"COL", L"COLOUR",
    L"CO", L"D", L"DAL", L"DAN", L"DBA", L"DBC", L"DCE", L"DCO", L"DDA", L"DDI", L"DED", L"DI", L"DIV", L"DLI",
    L"DO", L"DOR", L"DOV", L"DR", L"DRA", L"DRE", L"DS", L"DST", L"DT", L"DV", L"E", L"ED", L"EL", L"EX", L"EXIT",
    L"EXP", L"EXT", L"F", L"FI", L"G", L"-G", L"GR", L"H", L"-H", L"HE", L"HI", L"I", L"-I", L"IAD", L"IAT", L"ICL",
    L"IM", L"-IM", L"IMP", L"IN", L"INF", L"IO", L"L", L"LA", L"-LA", L"LE", L"LEN", L"LI", L"LINEWEIGHT", L"LO",
    L"LS", L"LT", L"-LT", L"LTYPE", L"-LTYPE", L"LTS", L"LW", L"M", L"MA", L"ME", L"MI", L"ML", L"MO", L"MS", L"MT",
    L"MV", L"O", L"OP", L"ORBIT", L"OS", L"-OS", L"P", L"-P", L"PA", L"PARTIALOPEN", L"PE", L"PL", L"PO", L"POL",
    L"PR", L"PRCLOSE", L"PROPS", L"PRE", L"PRINT", L"PS", L"PTW", L"PU", L"-PU", L"R", L"RA", L"RE", L"REA", L"REC",
    L"REG", L"REN", L"-REN", L"REV", L"RM", L"RO", L"RPR", L"RR", L"S", L"SC", L"SCR", L"SE", L"SEC", L"SET", L"SHA",
    L"SL", L"SN", L"SO", L"SP", L"SPL", L"SPE", L"ST", L"SU", L"T", L"-T", L"TA", L"TH", L"TI", L"TO", L"TOL",
    L"TOR", L"TR", L"UC", L"UCP", L"UN", L"-UN", L"UNI", L"V", L"-V", L"VP", L"-VP", L"W", L"-W", L"WE", L"X", L"XA",
    L"XB", L"-XB", L"XC", L"XL", L"XR", L"-XR", L"Z", L"AV", L"CP", L"DIMALI", L"DIMANG", L"DIMBASE", L"DIMCONT",
    L"DIMDIA", L"DIMED", L"DIMTED", L"DIMLIN", L"DIMORD", L"DIMRAD", L"DIMSTY", L"DIMOVER", L"LEAD", L"TM", L"AAD",
    L"AEX", L"ALI", L"ASQ", L"ARO", L"ASE", L"DDATTDEF", L"DDATTEXT", L"DDCHPROP", L"DDCOLOR", L"DDLMODES",
    L"DDLTYPE", L"DDMODIFY", L"DDOSNAP", L"DDUCS",
};
// Adding or dropping an entry stops the build until this number is changed with it, so an
// accidental loss from the long table shows at once. Repeated entries count each time.
static_assert(std::size(kAliases) == 216);

}  // namespace

void GetAutoCADAliases(CStringArray& list) {
  // Without this, a second call with the same list would leave 432 entries instead of 216.
  list.RemoveAll();
  for (const wchar_t* alias : kAliases) list.Add(alias);
}
