// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <string>

namespace web
{

// Hands the form's spoken texts to the page and turns its key events into KeyPress values for
// onKey.
void Form::setAccessibleDescription(std::string_view text)
{
    page_setDescription(std::string(text).c_str());
}

void Form::announce(std::string_view text)
{
    // A string_view need not end in a null byte, so it is copied first.
    page_announce(std::string(text).c_str());
}

void Form::handle(const PageEvent &event)
{
    if (event.kind != EventKind::Key || !onKey) {
        return;
    }
    const double *f = event.fields;
    // Fields of 65, 1, 0, 0, 0, 0, 0 give Key(65) with only ctrl set.
    onKey(runtime::KeyPress{.key = runtime::Key(int(f[0])),
                            .ctrl = f[1] != 0,
                            .shift = f[2] != 0,
                            .alt = f[3] != 0,
                            .autoRepeat = f[4] != 0,
                            .inTextField = f[5] != 0,
                            .meta = f[6] != 0});
}

} // namespace web
