/*
 * Shows the line first, then reports it to the input source as a failed request.
 */
#include "common/left_as_it_was.h"

#include <string>

#include "ui/input_source.h"
#include "ui/output_sink.h"

void TellLeftAsItWas(std::wstring_view line) {
  korvelShow(line);
  korvelInputSource().requestFailed(std::wstring(line));
}
