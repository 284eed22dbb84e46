// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroomkeys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{

using runtime::Key;

// Key names as the desktop's toolkit shows them.
constexpr std::array<std::pair<Key, const char *>, 5> kKeyNames = {{
    {Key::F11, "F11"},
    {Key::Escape, "Esc"},
    {Key::C, "C"},
    {Key::Z, "Z"},
    {Key::Y, "Y"},
}};

std::string chordName(const ClassroomKeys::Chord &chord)
{
    // A key missing from the names, such as Page Down, ends the search at end() and adds nothing
    // after the modifiers. Ctrl+Shift+Z comes out in that order, whatever the order of the tests
    // on a press.
    const auto *named = std::find_if(kKeyNames.begin(), kKeyNames.end(),
                                     [&](const auto &entry) { return entry.first == chord.key; });
    std::string name = chord.ctrl ? "Ctrl+" : "";
    name += chord.shift ? "Shift+" : "";
    return name + (named != kKeyNames.end() ? named->second : "");
}

bool matches(const ClassroomKeys::Chord &chord, const runtime::KeyPress &press)
{
    // Modifiers must match exactly. Ctrl+Shift+Z therefore passes over the undo row, whose chord
    // has no Shift, and reaches redo; Alt or Meta held down rules out every chord.
    return chord.key == press.key && chord.ctrl == press.ctrl && chord.shift == press.shift &&
           !press.alt && !press.meta;
}

} // namespace

const std::vector<ClassroomKeys::Row> &ClassroomKeys::rows()
{
    using Self = ClassroomKeys;
    // clang-format off
    static const std::vector<Row> table = {
        {{{Key::F11}}, "全画面表示",
         "画面いっぱいに大きく表示します。もう一度押すと元の大きさに戻ります。",
         When::Always, true, false, &Self::toggleFullScreen},
        {{{Key::Escape}}, "全画面表示を終わる", "元の大きさに戻ります。",
         When::InFullScreen, true, false, &Self::leaveFullScreen},
        {{{Key::C, true}}, "グラフをコピー",
         "グラフを画像としてコピーします。プリントやスライドに貼り付けられます。",
         When::Always, false, false, &Self::copyGraph},
        {{{Key::Z, true}}, "元に戻す", "最後にかいた線（ペン・消しゴム）を取り消します。",
         When::Always, false, true, &Self::undoStroke},
        {{{Key::Y, true}, {Key::Z, true, true}}, "やり直し", "取り消した線をもう一度かきます。",
         When::Always, false, true, &Self::redoStroke},
        // A presenter remote: Page Down, often the arrows too, which a text field keeps.
        {{{Key::PageDown}}, "", "", When::WhileNextEnabled, true, true, &Self::pressNext},
        {{{Key::Right}, {Key::Down}}, "", "", When::WhileNextEnabled, false, true,
         &Self::pressNext},
    };
    // clang-format on
    return table;
}

bool ClassroomKeys::press(const runtime::KeyPress &press)
{
    for (const Row &row : rows()) {
        const bool chosen = std::any_of(row.chords.begin(), row.chords.end(),
                                        [&](const Chord &chord) { return matches(chord, press); });
        // A row that matches but does not apply does not end the search. Esc outside full screen
        // runs through the rest of the table and returns false.
        if (chosen && applies(row, press)) {
            // F11 held down switches once: its repeats are still reported as taken, so they do not
            // reach the focused control.
            if (row.repeats || !press.autoRepeat) {
                (this->*row.action)();
            }
            return true;
        }
    }
    return false;
}

bool ClassroomKeys::applies(const Row &row, const runtime::KeyPress &press) const
{
    // Tested before the row's own condition: Ctrl+C in a text field is refused here although its
    // row says Always.
    if (press.inTextField && !row.inTextFields) {
        return false;
    }
    switch (row.when) {
    case When::Always:
        return true;
    case When::InFullScreen:
        return c_.form1->isFullScreen();
    case When::WhileNextEnabled:
        return c_.next->isEnabled();
    }
    return false;
}

std::string ClassroomKeys::spokenDescription()
{
    std::string spoken;
    for (const Row &row : rows()) {
        // The presenter remote's two rows have empty names and are passed over.
        if (*row.name == '\0') {
            continue;
        }
        // The line break goes before each row but the first, so the text ends without one.
        if (!spoken.empty()) {
            spoken += '\n';
        }
        spoken.append(row.name).append("（");
        for (const Chord &chord : row.chords) {
            // Compares addresses, not chords, to find the first one, so the loop must go by
            // reference; a copy would never be the front element.
            if (&chord != &row.chords.front()) {
                spoken += "、";
            }
            spoken += chordName(chord);
        }
        // The redo row begins "やり直し（Ctrl+Y、Ctrl+Shift+Z）: ".
        spoken.append("）: ").append(row.description);
    }
    return spoken;
}

void ClassroomKeys::toggleFullScreen()
{
    // Asks the form each time instead of keeping a flag, so F11 still does the right thing after
    // Esc has left full screen.
    c_.form1->isFullScreen() ? c_.form1->leaveFullScreen() : c_.form1->enterFullScreen();
}

void ClassroomKeys::leaveFullScreen()
{
    c_.form1->leaveFullScreen();
}

void ClassroomKeys::copyGraph()
{
    c_.gamen->copyPicture();
}

void ClassroomKeys::undoStroke()
{
    c_.gamen->undoStroke();
}

void ClassroomKeys::redoStroke()
{
    c_.gamen->redoStroke();
}

void ClassroomKeys::pressNext()
{
    // Goes through the button, not straight to the run driver, so the remote takes the path of the
    // button's own Click handler. applies() has already found the button enabled.
    c_.next->click();
}
