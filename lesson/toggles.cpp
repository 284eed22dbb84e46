// SPDX-License-Identifier: GPL-3.0-or-later
#include "toggles.h"

#include "sim/walkmodel.h"

#include <algorithm>

using walk::kPArrivalStep;
using walk::kQLastStep;

bool Toggles::hasLeft(int walker) const
{
    return c_.shape1[std::size_t(walker)]->top() != float(walk::kStartStep);
}

double Toggles::text1Value() const
{
    return walk::TextToNumber(c_.text1->text());
}

void Toggles::fortyMinuteCorrection()
{
    // A one-walker run leaves the counter one step past P's arrival while the screen shows it.
    if (text1Value() == walk::kPArrivalMinutes) {
        state_.stepY = kPArrivalStep;
    }
}

bool Toggles::followsScreen(int walker)
{
    if (!hasLeft(walker)) {
        return false;
    }
    fortyMinuteCorrection();
    return true;
}

// Once P has arrived in a two-walker run, the counter goes on with Q's time, and after the run it
// stands one step past Q's last step. Drawn from it, P's lines would miss P's marker and the time
// overlays would pass the last step; so P's lines keep the arrival step and the others stop at
// Q's last step, as the run itself leaves them.
bool Toggles::qAloneAfterPArrived() const
{
    return hasLeft(1) && state_.stepY < kPArrivalStep;
}

int Toggles::pStep() const
{
    return qAloneAfterPArrived() ? kPArrivalStep : state_.stepY;
}

int Toggles::qStep() const
{
    return qAloneAfterPArrived() ? std::max<int>(state_.stepY, kQLastStep) : state_.stepY;
}

void Toggles::positionLines()
{
    if (c_.positionLines->value() != 1) {
        place_.parkPLines();
        place_.parkQLines();
        return;
    }
    if (followsScreen(0)) {
        place_.pLines(pStep());
    }
    if (followsScreen(1)) {
        place_.qLines(qStep());
    }
}

void Toggles::gapSegment()
{
    if (c_.gapSegment->value() != 1) {
        place_.parkGapSegment();
    } else if (hasLeft(1)) {
        place_.gapSegment(text1Value() >= walk::kPArrivalMinutes ? kPArrivalStep : state_.stepY);
    }
}

void Toggles::timeCursor()
{
    if (c_.timeCursor->value() != 1) {
        place_.parkTimeCursor();
    } else if (followsScreen(0)) {
        place_.timeCursor(qStep());
    }
}

void Toggles::timeValue()
{
    if (c_.timeValue->value() != 1) {
        place_.parkTimeValue();
        return;
    }
    if (followsScreen(0)) {
        place_.timeValue(c_.text1->text(), qStep());
        announcer_.timeValueShown();
    }
}

void Toggles::gapValue()
{
    if (c_.gapValue->value() != 1) {
        place_.parkGapValue();
        return;
    }
    if (!hasLeft(1)) {
        return;
    }
    if (text1Value() >= walk::kPArrivalMinutes) {
        // The gap stops growing when P arrives.
        place_.gapValue(walk::minutesLabel(kPArrivalStep), kPArrivalStep);
    } else {
        place_.gapValue(c_.text1->text(), state_.stepY);
    }
    announcer_.gapValueShown();
}
