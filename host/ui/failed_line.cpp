/*
 * Shows the line first, then hands the input source a copy.
 */
#include "ui/failed_line.h"

#include <string>

#include "ui/input_source.h"
#include "ui/output_sink.h"

void korvelFailedLine(std::wstring_view line) {
  korvelShow(line);
  korvelInputSource().requestFailed(std::wstring(line));
}
