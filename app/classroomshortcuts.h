#pragma once

#include "ui/presentation.h"

#include <QKeySequence>
#include <QObject>
#include <vector>

namespace ui
{
class Form;
class PictureBox;
} // namespace ui

// The keys a teacher uses in front of a class: full screen on the projector (F11, Esc), the graph
// copied as a picture (Ctrl+C), and strokes undone and redone (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z).
// Like the presenter keys they are watched for on their way to the window, so they work whichever
// control has the focus; in a text field, copy, undo and redo keep the field's own meaning. The
// window's accessible description tells each key with its Japanese name and what it does.
class ClassroomShortcuts : public QObject
{
    Q_OBJECT

public:
    enum class Scope { Everywhere, OutsideTextFields, InFullScreen };

    struct Shortcut {
        QList<QKeySequence> keys;
        QString name;
        QString description;
        Scope scope;
        bool repeats; // held down, it acts again and again
        void (ClassroomShortcuts::*handler)();
    };

    ClassroomShortcuts(ui::Form &window, ui::PictureBox &gamen);

    ui::Presentation &presentation() { return presentation_; }
    const std::vector<Shortcut> &shortcuts() const { return shortcuts_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool applies(const Shortcut &shortcut) const;
    void togglePresentation();
    void leavePresentation();
    void copyGraph();
    void undoStroke();
    void redoStroke();

    ui::Form &window_;
    ui::PictureBox &gamen_;
    ui::Presentation presentation_;
    std::vector<Shortcut> shortcuts_;
};
