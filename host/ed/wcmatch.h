#pragma once
// Wildcard matching as the host does it for names and selection filters:
// # a digit, @ a letter, . a character that is neither, * any run, ? any
// character, [...] one of (ranges a-z; [~...] none of), ~ at the start
// negates the pattern, ` takes the next character as it is, and a comma
// separates alternatives. RTNORM on a match, RTNONE otherwise.
#include "rx/types.h"

int acutWcMatch(const ACHAR* string, const ACHAR* pattern);
int acutWcMatchEx(const ACHAR* string, const ACHAR* pattern, bool ignoreCase);
