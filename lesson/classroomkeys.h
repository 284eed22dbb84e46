// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/formcontrols.h"
#include "runtime/window.h"

#include <string>
#include <vector>

// The keys a teacher uses in front of a class: full screen on the projector (F11, Esc), the graph
// copied as a picture (Ctrl+C), strokes undone and redone (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z), and a
// presenter remote's Page Down, right and down arrow pressing "次" while it is enabled. They are
// the form's own keys, so they work whichever control has the focus; in a text field, copy, undo,
// redo and the arrows keep the field's meaning. The window's accessible description tells each
// classroom key with its Japanese name and what it does.
class ClassroomKeys
{
public:
    // When a key acts; otherwise it goes on to the focused control.
    enum class When { Always, InFullScreen, WhileNextEnabled };

    struct Chord {
        runtime::Key key = runtime::Key::Other;
        bool ctrl = false;
        bool shift = false;
    };

    struct Row {
        std::vector<Chord> chords;
        const char *name;        // "" leaves the row out of the description
        const char *description; // what the row does, as screen readers say it
        When when;
        bool inTextFields; // acts while a text field has the focus too
        bool repeats;      // held down, it acts again and again
        void (ClassroomKeys::*action)();
    };

    explicit ClassroomKeys(const FormControls &controls) : c_(controls) {}

    static const std::vector<Row> &rows();

    // The form's key handler: true when the key is the table's and takes effect now (a repeat of
    // a key that does not repeat is taken and does nothing).
    bool press(const runtime::KeyPress &press);
    // One line per named row: its name, its keys and what it does.
    static std::string spokenDescription();

private:
    bool applies(const Row &row, const runtime::KeyPress &press) const;
    void toggleFullScreen();
    void leaveFullScreen();
    void copyGraph();
    void undoStroke();
    void redoStroke();
    void pressNext();

    const FormControls &c_;
};
