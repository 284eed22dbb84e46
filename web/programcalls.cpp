// SPDX-License-Identifier: GPL-3.0-or-later
// The calls from the page into the program, for rules the program keeps that the page needs at
// once, in an input event, while the program waits. None of them waits itself.
#include "runtime/halfwidth.h"

#include <cstdlib>
#include <emscripten.h>
#include <string>

extern "C" {

// The text (in malloc'ed memory, which this frees) made half-width as the speed box keeps it
// (runtime::halfWidthNumbers); the result stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char *program_halfWidthNumbers(char *text)
{
    static std::string half;
    half = runtime::halfWidthNumbers(text);
    std::free(text);
    return half.c_str();
}
}
