/*
 * Turns the current errno into wide text; call it before another call changes errno.
 */
#include "error_text.h"

#include <cerrno>
#include <cstring>

#include "rx/text_codec.h"

std::wstring LastErrorText() { return korvelFromUtf8(std::strerror(errno)); }
