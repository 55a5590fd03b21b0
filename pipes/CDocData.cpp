/*
 * Keeps one settings record; a reset overwrites it in place, so references stay valid.
 */
#include "pipes/CDocData.h"

namespace {
CDocData settings;
}  // namespace

CDocData& PipeDocData() { return settings; }

void ResetPipeDocData() { settings = CDocData(); }
