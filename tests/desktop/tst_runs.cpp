// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"
#include "ui/combobox.h"

#include "sim/walkmodel.h"
#include "tests/fake/runendings.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/linecontrol.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QLineEdit>
#include <QtTest>

#include <cstdint>
#include <limits>

// The four runs and "次" in the real window, played on a virtual clock by a scripted
// user who acts from inside the run's waits and pauses. Only the run started last is live: a
// reset ends every run in progress, and a new run replaces them.
class TestRuns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void everyRunEndsInItsOwnFinalState_data();
    void everyRunEndsInItsOwnFinalState();
    void manualRunsStopEveryFiveMinutesButNotAtTheirEnd_data();
    void manualRunsStopEveryFiveMinutesButNotAtTheirEnd();
    void fortyMinutesShowsTwiceEachTimeForAFullDelay();
    void nextPressedTwiceDuringADelayReleasesOneStopOnly();
    void aStepsPauseFollowsTheLabelItHeldWhateverText1Shows();
    void aResetOrANewRunEndsTheRunsInProgress_data();
    void aResetOrANewRunEndsTheRunsInProgress();
    void speedBoxSetsTheWaitOfEveryStep_data();
    void speedBoxSetsTheWaitOfEveryStep();
    void aTypedSpeedCountsOnceItIsComplete_data();
    void aTypedSpeedCountsOnceItIsComplete();
    void aNewSpeedGovernsTheStepThatIsWaiting_data();
    void aNewSpeedGovernsTheStepThatIsWaiting();
    void aHugeSpeedIsClampedAndAResetOrEndEndsItsWaitAtOnce_data();
    void aHugeSpeedIsClampedAndAResetOrEndEndsItsWaitAtOnce();
};

namespace
{

// Plays a user who watches the window and presses "次" whenever the run stands in a pause, noting
// the label shown at each stop.
class StopPlayer
{
public:
    explicit StopPlayer(FormFixture &f) : f_(f) {}

    bool seesStop() const
    {
        return f_.pump.waitsWithoutDeadline() && f_.c().command[6]->isEnabled();
    }

    void pressNextAtStops()
    {
        if (seesStop()) {
            stops << textOf(*f_.c().text1);
            f_.c().command[6]->click();
        }
    }

    QStringList stops;

private:
    FormFixture &f_;
};

QStringList labels(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *t : texts) {
        list << QString::fromUtf8(t);
    }
    return list;
}

// What one pump of a run shows: the step it belongs to and when it came.
struct Seen {
    QString label;
    int stepY;
    std::int64_t ns;
};

void tickEveryBox(FormFixture &f)
{
    for (int n = 1; n <= 6; ++n) {
        f.c().check[std::size_t(n)]->click();
    }
}

// What one pump shows: the minutes, and whether the run stands at a stop there.
QString shown(FormFixture &f, const StopPlayer &user)
{
    return textOf(*f.c().text1) + (user.seesStop() ? " (stop)" : "");
}

// What the window shows and holds when a scenario is over.
struct Screen {
    QImage gamen;
    QString text1;
    QList<float> positions; // the markers, the overlay lines, the value boxes
    bool nextEnabled = false;
    int stepY = 0;
    int nextFlag = 0;
    QStringList values; // the value boxes' texts, which a reset leaves as they are

    static Screen of(FormFixture &f)
    {
        const QtControls &c = f.c();
        Screen s{c.gamen->image(),
                 textOf(*c.text1),
                 {},
                 c.command[6]->isEnabled(),
                 f.state().stepY,
                 f.state().nextFlag,
                 {textOf(*c.text2), textOf(*c.text3)}};
        s.positions << c.shape1[0]->top() << c.shape1[1]->top();
        for (ui::LineControl *line :
             {c.line3[0], c.line3[1], c.line4[0], c.line4[1], c.line5, c.line6}) {
            s.positions << line->x1() << line->y1() << line->x2() << line->y2();
        }
        s.positions << c.text2->left() << c.text2->top() << c.text3->left() << c.text3->top();
        return s;
    }

    void compareWith(const Screen &expected, bool withValues) const
    {
        QCOMPARE(text1, expected.text1);
        QCOMPARE(positions, expected.positions);
        QCOMPARE(nextEnabled, expected.nextEnabled);
        QCOMPARE(stepY, expected.stepY);
        QCOMPARE(nextFlag, expected.nextFlag);
        QVERIFY2(gamen == expected.gamen, "gamen shows another picture");
        if (withValues) {
            QCOMPARE(values, expected.values);
        }
    }
};

// A run played alone from a fresh window, every box ticked and "次" pressed at every stop.
struct Played {
    Screen screen;
    QStringList walk;
};

Played playAlone(int button)
{
    FormFixture f;
    tickEveryBox(f);
    StopPlayer user(f);
    QStringList walk;
    f.pump.onPump = [&](int) {
        walk << shown(f, user);
        user.pressNextAtStops();
    };
    f.c().command[std::size_t(button)]->click();
    return {Screen::of(f), walk};
}

enum class Act { Reset, RightPress, Click };

// One thing the user does, at the first pump that shows the label in a delay or in a pause.
struct Event {
    const char *label;
    bool inPause;
    Act act;
    int button = 0;

    bool happensNow(FormFixture &f) const
    {
        return textOf(*f.c().text1) == QString::fromUtf8(label) &&
               f.pump.waitsWithoutDeadline() == inPause;
    }

    void play(FormFixture &f) const
    {
        switch (act) {
        case Act::Reset:
            f.c().command[3]->click();
            break;
        case Act::RightPress:
            QTest::mouseClick(f.c().gamen, Qt::RightButton, {}, QPoint(400, 300));
            break;
        case Act::Click:
            f.c().command[std::size_t(button)]->click();
            break;
        }
    }
};
using Script = QList<Event>;

// Keys typed into the speed box at the first pump that shows the label, after the given time
// has passed in that pump: "\b" empties the box, "\n" is Enter, any other character is typed.
struct Typing {
    const char *label;
    int msLater;
    const char *keys;
};
using Typings = QList<Typing>;

void typeIntoSpeedBox(FormFixture &f, const char *keys)
{
    QLineEdit *field = f.c().combo1->lineEdit();
    for (const char *k = keys; *k != '\0'; ++k) {
        if (*k == '\b') {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (*k == '\n') {
            QTest::keyClick(field, Qt::Key_Return);
        } else {
            QTest::keyClick(field, *k);
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(Typings)

void TestRuns::everyRunEndsInItsOwnFinalState_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<float>("qTop");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<int>("stepY");
    QTest::addColumn<int>("nextFlag");
    QTest::addColumn<bool>("manual");
    for (const RunEnding &e : kRunEndings) {
        QTest::newRow(e.name) << QString(e.button) << e.qTop << QString(e.text1) << e.stepY
                              << e.nextFlag << e.manual;
    }
}

void TestRuns::everyRunEndsInItsOwnFinalState()
{
    QFETCH(QString, button);
    QFETCH(float, qTop);
    QFETCH(QString, text1);
    QFETCH(int, stepY);
    QFETCH(int, nextFlag);
    QFETCH(bool, manual);
    FormFixture f;
    StopPlayer user(f);
    bool nextWasEnabled = false;
    f.pump.onPump = [&](int) {
        nextWasEnabled = nextWasEnabled || f.c().command[6]->isEnabled();
        user.pressNextAtStops();
    };
    f.control<ui::CommandButton>(button.toStdString())->click();
    QVERIFY(!f.pump.exhausted());
    QCOMPARE(f.c().shape1[0]->top(), 200.0f);
    QCOMPARE(f.c().shape1[1]->top(), qTop);
    QCOMPARE(textOf(*f.c().text1), text1);
    QCOMPARE(f.state().stepY, stepY);
    QCOMPARE(f.state().nextFlag, nextFlag);
    QCOMPARE(nextWasEnabled, manual);
    QVERIFY(!f.c().command[6]->isEnabled());
}

void TestRuns::manualRunsStopEveryFiveMinutesButNotAtTheirEnd_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("P") << 4
                       << labels({" 5.0", " 10.0", " 15.0", " 20.0", " 25.0", " 30.0", " 35.0"});
    QTest::newRow("P and Q") << 5
                             << labels({" 5.0", " 10.0", " 15.0", " 20.0", " 25.0", " 30.0",
                                        " 35.0", " 40.0", " 45.0", " 50.0"});
}

void TestRuns::manualRunsStopEveryFiveMinutesButNotAtTheirEnd()
{
    QFETCH(int, button);
    QFETCH(QStringList, stops);
    FormFixture f;
    StopPlayer user(f);
    f.pump.onPump = [&](int) { user.pressNextAtStops(); };
    f.c().command[std::size_t(button)]->click();
    QCOMPARE(user.stops, stops);
    QVERIFY(!f.pump.exhausted());
}

void TestRuns::fortyMinutesShowsTwiceEachTimeForAFullDelay()
{
    FormFixture f;
    QList<Seen> seen;
    f.pump.onPump = [&](int) {
        seen << Seen{textOf(*f.c().text1), f.state().stepY, f.clock.nowNs()};
    };
    f.c().command[2]->click();
    // An automatic run pumps once per step, as its delay begins.
    qsizetype first = -1;
    for (qsizetype i = 0; i < seen.size(); ++i) {
        if (seen[i].label == " 40.0") {
            first = i;
            break;
        }
    }
    QVERIFY(first > 0 && first + 2 < seen.size());
    QCOMPARE(seen[first - 1].label, QString(" 39.9"));
    QCOMPARE(seen[first + 1].label, QString(" 40.0"));
    QCOMPARE(seen[first + 2].label, QString(" 40.1"));
    QCOMPARE(seen[first].stepY, 200);
    QCOMPARE(seen[first + 1].stepY, 200);
    constexpr std::int64_t delayNs = 20'000'000;
    QCOMPARE(seen[first + 1].ns - seen[first].ns, delayNs);
    QCOMPARE(seen[first + 2].ns - seen[first + 1].ns, delayNs);
}

void TestRuns::nextPressedTwiceDuringADelayReleasesOneStopOnly()
{
    FormFixture f;
    StopPlayer user(f);
    f.pump.onPump = [&](int) {
        if (textOf(*f.c().text1) == " 4.9") {
            f.c().command[6]->click();
            f.c().command[6]->click();
        }
        user.pressNextAtStops();
    };
    f.c().command[4]->click();
    QCOMPARE(user.stops, labels({" 10.0", " 15.0", " 20.0", " 25.0", " 30.0", " 35.0"}));
}

void TestRuns::aStepsPauseFollowsTheLabelItHeldWhateverText1Shows()
{
    FormFixture f;
    StopPlayer user(f);
    QList<int> stopsAt;
    f.pump.onPump = [&](int) {
        // A teacher typing into Text1 during a delay: 15.0 at 4.9, 7.0 at 5.0.
        if (f.state().stepY == 551) {
            f.c().text1->setText(" 15.0");
        } else if (f.state().stepY == 550 && !f.pump.waitsWithoutDeadline()) {
            f.c().text1->setText(" 7.0");
        }
        if (user.seesStop()) {
            stopsAt << f.state().stepY;
        }
        user.pressNextAtStops();
    };
    f.c().command[4]->click();
    QCOMPARE(stopsAt, QList<int>({550, 500, 450, 400, 350, 300, 250}));
}

void TestRuns::aResetOrANewRunEndsTheRunsInProgress_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("alone"); // the run whose screen is left, or 0 for the initial screen

    const Act reset = Act::Reset;
    const Act right = Act::RightPress;
    QTest::newRow("初期画面 in phase 1 of 自動 Ｐさん・Ｑさん")
        << 2 << Script{{" 21.0", false, reset}} << 0;
    QTest::newRow("初期画面 in phase 1 of 手動 Ｐさん・Ｑさん")
        << 5 << Script{{" 21.0", false, reset}} << 0;
    QTest::newRow("a right press on gamen in phase 1 of 自動 Ｐさん・Ｑさん")
        << 2 << Script{{" 12.0", false, right}} << 0;
    QTest::newRow("初期画面 in a pause of 手動 Ｐさん") << 4 << Script{{" 10.0", true, reset}} << 0;
    QTest::newRow("初期画面 in phase 2 of 手動 Ｐさん・Ｑさん")
        << 5 << Script{{" 45.0", false, reset}} << 0;
    QTest::newRow("a right press in a pause of phase 2")
        << 5 << Script{{" 45.0", true, right}} << 0;
    QTest::newRow("初期画面 in a run started in another run's pause")
        << 5 << Script{{" 5.0", true, Act::Click, 1}, {" 3.0", false, reset}} << 0;
    QTest::newRow("初期画面 in a pause of a run started in another run's delay")
        << 2 << Script{{" 30.0", false, Act::Click, 4}, {" 15.0", true, reset}} << 0;

    QTest::newRow("手動 Ｐさん・Ｑさん again in a delay")
        << 5 << Script{{" 12.0", false, Act::Click, 5}} << 5;
    QTest::newRow("手動 Ｐさん・Ｑさん again in a pause")
        << 5 << Script{{" 5.0", true, Act::Click, 5}} << 5;
    QTest::newRow("手動 Ｐさん in phase 2 of 自動 Ｐさん・Ｑさん")
        << 2 << Script{{" 45.0", false, Act::Click, 4}} << 4;
    QTest::newRow("自動 Ｐさん in phase 2 of 自動 Ｐさん・Ｑさん")
        << 2 << Script{{" 45.0", false, Act::Click, 1}} << 1;
    QTest::newRow("自動 Ｐさん in a pause of 手動 Ｐさん")
        << 4 << Script{{" 5.0", true, Act::Click, 1}} << 1;
    QTest::newRow("手動 Ｐさん in a pause of 手動 Ｐさん")
        << 4 << Script{{" 5.0", true, Act::Click, 4}} << 4;
    // The second click of a double-click comes during the first step's wait, 20 ms on.
    QTest::newRow("a double-click on 自動 Ｐさん・Ｑさん")
        << 2 << Script{{"0.1", false, Act::Click, 2}} << 2;
    QTest::newRow("a double-click on 手動 Ｐさん・Ｑさん")
        << 5 << Script{{"0.1", false, Act::Click, 5}} << 5;
    QTest::newRow("three runs, each started inside the one before")
        << 5 << Script{{" 5.0", true, Act::Click, 4}, {" 3.0", false, Act::Click, 2}} << 2;
}

void TestRuns::aResetOrANewRunEndsTheRunsInProgress()
{
    QFETCH(int, button);
    QFETCH(Script, script);
    QFETCH(int, alone);

    FormFixture f;
    tickEveryBox(f);
    StopPlayer user(f);
    qsizetype done = 0;
    int lastActedAt = 0;
    QStringList walkAfter;
    f.pump.onPump = [&](int pump) {
        if (done < script.size() && script[done].happensNow(f)) {
            const Event &event = script[done++];
            lastActedAt = pump;
            event.play(f);
            return;
        }
        if (done == script.size()) {
            walkAfter << shown(f, user);
        }
        user.pressNextAtStops();
    };
    f.c().command[std::size_t(button)]->click();
    QCOMPARE(done, script.size());
    QVERIFY(!f.pump.exhausted());

    const Screen now = Screen::of(f);
    if (alone == 0) {
        // Nothing moved after the reset: no run went on, none was left waiting.
        QCOMPARE(walkAfter, QStringList());
        QCOMPARE(f.pump.pumps(), lastActedAt);
        FormFixture fresh;
        tickEveryBox(fresh);
        now.compareWith(Screen::of(fresh), false);
    } else {
        // The walk after the last click is that of the new run alone, stops included, and it
        // leaves what that run alone leaves.
        const Played reference = playAlone(alone);
        QCOMPARE(walkAfter, reference.walk);
        // A one-walker run leaves the gap value's text as the reset found it.
        now.compareWith(reference.screen, alone == 2 || alone == 5);
    }
}

void TestRuns::speedBoxSetsTheWaitOfEveryStep_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("msPerStep");
    QTest::newRow("the initial 20") << "20" << 20;
    QTest::newRow("01 from the list") << "01" << 1;
    QTest::newRow("2.5 rounds down to even") << "2.5" << 2;
    QTest::newRow("3.5 rounds up to even") << "3.5" << 4;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-5" << 0;
}

void TestRuns::speedBoxSetsTheWaitOfEveryStep()
{
    QFETCH(QString, speed);
    QFETCH(int, msPerStep);
    FormFixture f;
    f.c().combo1->setEditText(speed);
    QList<int> steps;
    QList<std::int64_t> times;
    f.pump.onPump = [&](int) {
        steps << f.state().stepY;
        times << f.clock.nowNs();
    };
    const std::int64_t start = f.clock.nowNs();
    f.c().command[1]->click();
    QCOMPARE(textOf(*f.c().text1), QString(" 40.0"));
    QCOMPARE(f.clock.nowNs() - start, 401 * std::int64_t(msPerStep) * 1'000'000);
    if (msPerStep <= 0) {
        QCOMPARE(f.pump.pumps(), 0);
        return;
    }
    // Every step's wait pumped, once, and the clock only moved forward.
    QList<int> expected;
    for (int s = 600; s >= 200; --s) {
        expected << s;
    }
    QCOMPARE(steps, expected);
    QCOMPARE(times.first(), start);
    for (qsizetype i = 1; i < times.size(); ++i) {
        QCOMPARE(times[i] - times[i - 1], std::int64_t(msPerStep) * 1'000'000);
    }
}

void TestRuns::aTypedSpeedCountsOnceItIsComplete_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<Typings>("typings");
    QTest::addColumn<qint64>("totalMs");
    QTest::addColumn<int>("stepsThatWaited");

    // Steps 600 to 498 at 20 ms, while the box shows "", "0" and "05" being typed; from the
    // Enter in step 497 on, 5 ms.
    QTest::newRow("05 key by key during a run at 20, then Enter")
        << "20"
        << Typings{{" 10.0", 0, "\b"}, {" 10.1", 0, "0"}, {" 10.2", 0, "5"}, {" 10.3", 0, "\n"}}
        << qint64(103 * 20 + 298 * 5) << 401;
    // Left there on purpose, "" and "0" still mean no delay: the step of the Enter ends at once
    // and the rest of the run does not wait.
    QTest::newRow("the box emptied on purpose")
        << "20" << Typings{{" 10.0", 0, "\b"}, {" 10.1", 0, "\n"}} << qint64(101 * 20) << 102;
    QTest::newRow("0 typed on purpose")
        << "20" << Typings{{" 10.0", 0, "\b"}, {" 10.1", 0, "0"}, {" 10.2", 0, "\n"}}
        << qint64(102 * 20) << 103;
    // A mistyped huge speed is mended by typing the right one: the waiting step ends once the
    // new delay has passed since it began, at once if that time is over.
    QTest::newRow("99999999999 mended with 20 three seconds into the first step")
        << "99999999999" << Typings{{" 0.0", 3000, "\b20\n"}} << qint64(3000 + 400 * 20) << 401;
    QTest::newRow("99999999999 mended with 40 ten ms into the first step")
        << "99999999999" << Typings{{" 0.0", 10, "\b40\n"}} << qint64(401 * 40) << 401;
}

void TestRuns::aTypedSpeedCountsOnceItIsComplete()
{
    QFETCH(QString, before);
    QFETCH(Typings, typings);
    QFETCH(qint64, totalMs);
    QFETCH(int, stepsThatWaited);

    FormFixture f;
    f.c().combo1->setEditText(before);
    qsizetype done = 0;
    QList<int> steps;
    f.pump.onPump = [&](int) {
        if (steps.isEmpty() || steps.last() != f.state().stepY) {
            steps << f.state().stepY;
        }
        if (done < typings.size() &&
            textOf(*f.c().text1) == QString::fromUtf8(typings[done].label)) {
            const Typing &typing = typings[done++];
            f.clock.advanceNs(typing.msLater * 1'000'000LL);
            typeIntoSpeedBox(f, typing.keys);
            // Keys wake a real wait, which then reads the speed box again.
            f.pump.wakeUp();
        }
    };
    const std::int64_t start = f.clock.nowNs();
    f.c().command[1]->click();
    QCOMPARE(done, typings.size());
    QCOMPARE(f.clock.nowNs() - start, totalMs * 1'000'000);
    QCOMPARE(steps.size(), stepsThatWaited);
    QCOMPARE(steps.first(), 600);
    QCOMPARE(steps.last(), 600 - stepsThatWaited + 1);
    QCOMPARE(textOf(*f.c().text1), QString(" 40.0"));
    QCOMPARE(f.state().stepY, 199);
}

void TestRuns::aNewSpeedGovernsTheStepThatIsWaiting_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("msIntoTheStep");
    // What the step adds to the run: the run keeps its schedule, so a step that ends late is
    // made up by the next.
    QTest::addColumn<int>("stepMs");
    QTest::newRow("05 after 2 ms: the step ends 5 ms after it began") << "05" << 2 << 5;
    QTest::newRow("05 after 12 ms: the step ends at once, the next 5 ms after it was due")
        << "05" << 12 << 5;
    QTest::newRow("40 after 2 ms: the step lasts 40 ms") << "40" << 2 << 40;
    QTest::newRow("0 after 2 ms: the step ends at once") << "0" << 2 << 2;
}

void TestRuns::aNewSpeedGovernsTheStepThatIsWaiting()
{
    QFETCH(QString, speed);
    QFETCH(int, msIntoTheStep);
    QFETCH(int, stepMs);
    FormFixture f;
    QList<std::int64_t> stepStarts;
    f.pump.onPump = [&](int pump) {
        if (pump == 3) {
            // Chosen from the list during the third step's wait.
            f.clock.advanceNs(msIntoTheStep * 1'000'000LL);
            f.c().combo1->setEditText(speed);
            f.pump.wakeUp();
        }
    };
    const std::int64_t start = f.clock.nowNs();
    f.c().command[1]->click();
    const std::int64_t newMs = walk::delayFromText(speed.toStdString());
    QCOMPARE(f.clock.nowNs() - start, (2 * 20 + stepMs + 398 * newMs) * 1'000'000);
    QCOMPARE(textOf(*f.c().text1), QString(" 40.0"));
}

void TestRuns::aHugeSpeedIsClampedAndAResetOrEndEndsItsWaitAtOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("初期画面") << "reset";
    QTest::newRow("a right press on gamen") << "right press";
    QTest::newRow("終了") << "end";
    QTest::newRow("closing the window") << "close";
}

void TestRuns::aHugeSpeedIsClampedAndAResetOrEndEndsItsWaitAtOnce()
{
    QFETCH(QString, action);
    const bool byEnd = action == "end" || action == "close";
    FormFixture f;
    f.c().combo1->setEditText("99999999999");
    f.pump.onPump = [&](int pump) {
        // The first step's wait runs its full length; the second is ended as it begins.
        if (pump != 2) {
            return;
        }
        if (action == "reset") {
            f.c().command[3]->click();
        } else if (action == "right press") {
            QTest::mouseClick(f.c().gamen, Qt::RightButton, {}, QPoint(400, 300));
        } else if (action == "end") {
            f.c().end->click();
        } else {
            f.form->window().close();
        }
        f.pump.wakeUp();
    };
    const std::int64_t start = f.clock.nowNs();
    f.c().command[1]->click();
    QCOMPARE(f.clock.nowNs() - start,
             std::int64_t(std::numeric_limits<std::int32_t>::max()) * 1'000'000);
    QCOMPARE(f.pump.pumps(), 2);
    QCOMPARE(f.form->window().isEnded(), byEnd);
    if (byEnd) {
        QCOMPARE(f.state().stepY, 599);
    } else {
        QCOMPARE(f.state().stepY, 5);
        QCOMPARE(f.state().nextFlag, 1);
        QCOMPARE(textOf(*f.c().text1), QString("0.0"));
        QCOMPARE(f.c().shape1[0]->top(), 600.0f);
    }
}

QTEST_MAIN(TestRuns)
#include "tst_runs.moc"
