// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/formfixture.h"
#include "ui/commandbutton.h"
#include "ui/linecontrol.h"
#include "ui/textbox.h"

#include <QLineF>
#include <QMetaType>
#include <QPointF>
#include <QString>

// Where every overlay stands and what its text box says.
struct Overlays {
    // line30 to line41 join a control's name and its index: line31 is line3[1]. Both of() and
    // atRest() fill the struct by position, so a member moved here must move there too.
    QLineF line30, line31, line40, line41, line5, line6;
    QString text2;
    QPointF text2At;
    QString text3;
    QPointF text3At;

    static QLineF lineOf(const ui::LineControl *line)
    {
        return QLineF(line->x1(), line->y1(), line->x2(), line->y2());
    }

    // Copies geometry and text out of the live controls, so a snapshot keeps its values when they
    // move later.
    static Overlays of(const QtControls &c)
    {
        return {lineOf(c.line3[0]), lineOf(c.line3[1]),
                lineOf(c.line4[0]), lineOf(c.line4[1]),
                lineOf(c.line5),    lineOf(c.line6),
                textOf(*c.text2),   QPointF(c.text2->left(), c.text2->top()),
                textOf(*c.text3),   QPointF(c.text3->left(), c.text3->top())};
    }

    static Overlays atRest()
    {
        return {{432, 88, 456, 88},
                {425, 32, 448, 32},
                {468, 88, 488, 88},
                {456, 32, 480, 32},
                {488, 32, 512, 32},
                {520, 32, 544, 32},
                "0.0",
                {568, 8},
                "000",
                {648, 15}};
    }

    bool operator==(const Overlays &) const = default;
};

// QCOMPARE finds this overload through the argument's type and prints its result when two
// snapshots differ; it frees the string with delete[], hence qstrdup.
inline char *toString(const Overlays &o)
{
    const auto line = [](const QLineF &l) {
        return QString("(%1,%2)-(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    };
    const auto at = [](const QPointF &p) { return QString("@%1,%2").arg(p.x()).arg(p.y()); };
    // All ten values go in through one arg() call, so a %1 inside a box's own text is not taken
    // for a place marker.
    return qstrdup(QString("L3 %1 %2 L4 %3 %4 L5 %5 L6 %6 T2 '%7'%8 T3 '%9'%10")
                       .arg(line(o.line30), line(o.line31), line(o.line40), line(o.line41),
                            line(o.line5), line(o.line6), o.text2, at(o.text2At), o.text3,
                            at(o.text3At))
                       .toUtf8()
                       .constData());
}

// Presses "次" whenever a manual run stands in a pause.
inline void pressNextWhenPaused(FormFixture &f)
{
    // The second test matters because a pause can also stand with this button greyed, as after a
    // nested manual run.
    if (f.pump.waitsWithoutDeadline() && f.c().command[6]->isEnabled()) {
        f.c().command[6]->click();
    }
}

Q_DECLARE_METATYPE(Overlays)
