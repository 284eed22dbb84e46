// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/overlaysnapshot.h"

#include <initializer_list>

// Where every overlay stands at the moments the tests look at, written out once from the rules
// of the overlay step: what a run with every box ticked shows there, and what a ticked box shows
// for the same moment between steps.
namespace expected
{

// 0.0 minutes, stepY 600: both walkers on the start line.
inline Overlays atStart()
{
    Overlays o = Overlays::atRest();
    o.line30 = {134, 601, 280, 601};
    o.line31 = {0, 503, 70, 503};
    o.line40 = {190, 600.75, 280, 600.75};
    o.line41 = {0, 503, 70, 503};
    o.line5 = {70, 503, 70, 503};
    o.line6 = {70, 55, 70, 503};
    o.text2 = " 0.0";
    o.text2At = {40, 510};
    o.text3 = " 0";
    o.text3At = {75, 490};
    return o;
}

// 5.0 minutes, stepY 550: P at Top 550, Q at 562.5, 100 m apart.
inline Overlays atFiveMinutes()
{
    Overlays o = Overlays::atRest();
    o.line30 = {134, 551, 280, 551};
    o.line31 = {0, 453, 120, 453};
    o.line40 = {190, 563.25, 280, 563.25};
    o.line41 = {0, 465.5, 120, 465.5};
    o.line5 = {120, 453, 120, 465.5};
    o.line6 = {120, 55, 120, 503};
    o.text2 = " 5.0";
    o.text2At = {90, 510};
    o.text3 = " 100";
    o.text3At = {125, 446.25};
    return o;
}

// 40.0 minutes, stepY 200: P arrives at Top 200, Q stands at 300, 800 m behind.
inline Overlays atPArrival()
{
    Overlays o = Overlays::atRest();
    o.line30 = {134, 201, 280, 201};
    o.line31 = {0, 103, 470, 103};
    o.line40 = {190, 300.75, 280, 300.75};
    o.line41 = {0, 203, 470, 203};
    o.line5 = {470, 103, 470, 203};
    o.line6 = {470, 55, 470, 503};
    o.text2 = " 40.0";
    o.text2At = {440, 510};
    o.text3 = " 800";
    o.text3At = {475, 140};
    return o;
}

// 48.0 minutes, stepY 120: Q walks on alone at Top 240; P's lines, the gap and its value keep
// P's arrival.
inline Overlays whileQWalksOnAlone()
{
    Overlays o = atPArrival();
    o.line40 = {190, 240.75, 280, 240.75};
    o.line41 = {0, 143, 550, 143};
    o.line6 = {550, 55, 550, 503};
    o.text2 = " 48.0";
    o.text2At = {520, 510};
    return o;
}

// 53.3 minutes, stepY 67: Q's last step, at Top 200.25.
inline Overlays atQLastStep()
{
    Overlays o = atPArrival();
    o.line40 = {190, 201, 280, 201};
    o.line41 = {0, 103.25, 603, 103.25};
    o.line6 = {603, 55, 603, 503};
    o.text2 = " 53.3";
    o.text2At = {573, 510};
    return o;
}

enum class Piece { PLines, QLines, GapSegment, TimeCursor, TimeValue, GapValue };

// The overlays at rest but for the given pieces, which stand as at the moment.
inline Overlays only(const Overlays &moment, std::initializer_list<Piece> pieces)
{
    Overlays o = Overlays::atRest();
    for (Piece piece : pieces) {
        switch (piece) {
        case Piece::PLines:
            o.line30 = moment.line30;
            o.line31 = moment.line31;
            break;
        case Piece::QLines:
            o.line40 = moment.line40;
            o.line41 = moment.line41;
            break;
        case Piece::GapSegment:
            o.line5 = moment.line5;
            break;
        case Piece::TimeCursor:
            o.line6 = moment.line6;
            break;
        case Piece::TimeValue:
            o.text2 = moment.text2;
            o.text2At = moment.text2At;
            break;
        case Piece::GapValue:
            o.text3 = moment.text3;
            o.text3At = moment.text3At;
            break;
        }
    }
    return o;
}

// What the check box of that number switches.
inline Overlays onlyBox(const Overlays &moment, int box)
{
    switch (box) {
    case 1:
        return only(moment, {Piece::PLines, Piece::QLines});
    case 2:
        return only(moment, {Piece::GapSegment});
    case 3:
        return only(moment, {Piece::TimeCursor});
    case 4:
        return only(moment, {Piece::TimeValue});
    default:
        return only(moment, {Piece::GapValue});
    }
}

} // namespace expected
