// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"
#include "ui/combobox.h"

#include "sim/walkmodel.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QSet>
#include <QtTest>
#include <random>

// Random users: streams of clicks, presses, drags, pens, ticks, typing and endings over every
// control, runs started inside runs included, with the invariants checked after every event.
class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void randomUsersNeverBreakTheWindow_data();
    void randomUsersNeverBreakTheWindow();
};

namespace
{

// These go into the text fields as they stand: signs, stray spaces, full-width digits, numbers too
// large for an int, and strings thousands of characters long.
const QStringList kTexts = {
    "",
    "20",
    "0",
    "-5",
    "2.5",
    "abc",
    "２０",
    "1e10",
    "-1e300",
    " ",
    "05",
    "99999999999",
    "-99999999999",
    "40.0",
    " 53.3",
    "1,5",
    "+3",
    ".",
    "-",
    "01",
    QString(5000, '9'),
    QString(3000, QChar(0x3000)),
    "  12abc",
    "\t7",
};

// What the runs can show: the label of every step they reach, and the marker tops of those steps.
struct ReachableSteps {
    QSet<QString> labels;
    QSet<float> pTops;
    QSet<float> qTops;

    // Step numbers fall as a run goes on, so the loop climbs from Q's last step back to the start
    // line. The tops are narrowed to float because check() looks them up by exact equality.
    ReachableSteps()
    {
        for (int s = walk::kQLastStep; s <= walk::kStartStep; ++s) {
            labels << QString::fromStdString(walk::minutesLabel(s));
            qTops << float(walk::qTop(s));
            // P goes no further than its arrival step, so smaller numbers add tops for Q only.
            if (s >= walk::kPArrivalStep) {
                pTops << float(s);
            }
        }
    }
};

// Control is recursive: step() acts, a click may start a run, that run pumps, and onPump() calls
// step() again before the click has returned.
class Monkey
{
public:
    explicit Monkey(unsigned seed) : rng_(seed) {}

    // Plays events until the budget is spent; returns the first broken invariant, if any.
    QString play(int events)
    {
        // The budget is compared with played_, which is never reset, so it counts events over the
        // Monkey's lifetime, nested ones included.
        budget_ = events;
        while (played_ < budget_ && failure_.isEmpty()) {
            // A window is replaced only here, where every click has returned. Doing it inside a
            // nested event would destroy the fixture under a run still on the stack.
            if (!f_ || f_->form->window().isEnded()) {
                startWindow();
            }
            step();
        }
        return failure_;
    }

    int windows() const { return windows_; }

private:
    // Gives 0 to below - 1, so below must be at least 1.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }
    // Reaches 40 pixels past both edges in quarter-pixel steps: a size of 100 gives -40 to 139.75.
    float coordinate(int size) { return float(pick(size + 80) - 40) + pick(4) * 0.25f; }

    void startWindow()
    {
        f_ = std::make_unique<FormFixture>();
        f_->pump.budget = 200'000;
        f_->pump.onPump = [this](int) { onPump(); };
        // Text typed into the previous window must not excuse the same text in the new one.
        typedIntoText1_.clear();
        ++windows_;
    }

    void onPump()
    {
        if (f_->form->window().isEnded()) {
            fail("events were pumped after the window had ended");
            return;
        }
        if (played_ < budget_ && failure_.isEmpty()) {
            step();
        } else if (failure_.isEmpty()) {
            // Out of events: let every run finish quickly, without pauses.
            f_->c().combo1->setEditText("0");
            f_->c().command[3]->click();
        }
    }

    void step()
    {
        // Counted before acting, so nested events get later numbers. If event 10 starts a run that
        // plays events 11 to 40, a failure found by event 10's own check is reported as event 40.
        ++played_;
        act();
        if (f_->pump.exhausted()) {
            fail("a run did not end within its step budget");
        }
        check();
    }

    // The thresholds are cumulative percentages: under 6 starts a run, 6 to 29 presses 次, and so
    // on. An ending needs the last 4 percent and then one chance in 20, about 40 times in 20,000
    // events.
    void act()
    {
        const QtControls &c = f_->c();
        const int kind = pick(100);
        if (kind < 6) {
            // Each nested run deepens the call stack, so a start drawn at depth 3 does nothing.
            if (runDepth_ < 3) {
                const int button = std::array{1, 2, 4, 5}[std::size_t(pick(4))];
                const bool manual = button >= 4;
                ++runDepth_;
                // Adds 1 for the manual buttons 4 and 5, and 0 otherwise. It must happen before
                // the click, which returns only when the run is over, because nested checks read
                // it.
                manualDepth_ += manual;
                c.command[std::size_t(button)]->click();
                manualDepth_ -= manual;
                --runDepth_;
            }
        } else if (kind < 30) {
            c.command[6]->click();
        } else if (kind < 33) {
            c.command[3]->click();
        } else if (kind < 45) {
            c.check[std::size_t(1 + pick(6))]->click();
        } else if (kind < 50) {
            c.option1[std::size_t(pick(12))]->click();
        } else if (kind < 70) {
            // Two moves in three are drags with the left button held.
            mouse(QEvent::MouseMove, Qt::NoButton, pick(3) ? Qt::LeftButton : Qt::NoButton);
        } else if (kind < 76) {
            const Qt::MouseButton button =
                std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[pick(3)];
            mouse(pick(2) ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, button, button);
        } else if (kind < 92) {
            type();
        } else if (kind < 96) {
            // Moves the clock on by 0 to 999 whole milliseconds.
            f_->clock.advanceNs(std::int64_t(pick(1000)) * 1'000'000);
        } else if (pick(20) == 0) {
            pick(2) ? c.end->click() : void(f_->form->window().close());
        }
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held)
    {
        ui::PictureBox *gamen = f_->c().gamen;
        const QPointF at(coordinate(gamen->width()), coordinate(gamen->height()));
        QMouseEvent event(type, at, gamen->mapToGlobal(at), button, held, Qt::NoModifier);
        // Delivered directly and synchronously, so positions outside the box reach it too.
        QApplication::sendEvent(gamen, &event);
    }

    void type()
    {
        const QtControls &c = f_->c();
        const QString &text = kTexts[pick(int(kTexts.size()))];
        switch (pick(4)) {
        case 0:
            // Three times in four a short number is chosen, otherwise anything from the list.
            c.combo1->setEditText(pick(3) ? std::array{"0", "1", "20", "05"}[pick(4)] : text);
            break;
        case 1:
            c.text1->setText(text.toStdString());
            // Remembered so that check() accepts this text in Text1.
            typedIntoText1_ = text;
            break;
        case 2:
            c.text2->setText(text.toStdString());
            break;
        default:
            c.text3->setText(text.toStdString());
            break;
        }
    }

    void check()
    {
        // The event just played may have ended the window.
        if (!f_ || f_->form->window().isEnded()) {
            return;
        }
        const QtControls &c = f_->c();
        // Every marker stands where some step of a run puts it, which includes the start line.
        if (!reachable_.pTops.contains(c.shape1[0]->top())) {
            fail(QStringLiteral("P's marker stands where no step puts it: Top %1")
                     .arg(c.shape1[0]->top()));
        }
        if (!reachable_.qTops.contains(c.shape1[1]->top())) {
            fail(QStringLiteral("Q's marker stands where no step puts it: Top %1")
                     .arg(c.shape1[1]->top()));
        }
        // Text1 shows the reset's text, the label of a step, or what the user typed into it.
        const QString shown = textOf(*c.text1);
        // The reset's text has no leading space, unlike the first step's label " 0.0", so it needs
        // its own test.
        if (shown != "0.0" && !reachable_.labels.contains(shown) && shown != typedIntoText1_) {
            fail(QStringLiteral("Text1 shows \"%1\", the label of no step").arg(shown));
        }
        // An automatic run nested in a manual one still passes, since the outer run keeps the
        // depth above 0.
        if (c.command[6]->isEnabled() && manualDepth_ == 0) {
            fail("次 is enabled outside a manual run");
        }
    }

    void fail(const QString &what)
    {
        // Only the first failure is kept; later ones may merely follow from it.
        if (failure_.isEmpty()) {
            failure_ = QStringLiteral("%1 (event %2)").arg(what).arg(played_);
        }
    }

    std::mt19937 rng_;
    std::unique_ptr<FormFixture> f_;
    int budget_ = 0;
    int played_ = 0;
    int runDepth_ = 0;
    int manualDepth_ = 0;
    int windows_ = 0;
    QString typedIntoText1_;
    const ReachableSteps reachable_;
    QString failure_;
};

} // namespace

void TestMonkey::randomUsersNeverBreakTheWindow_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("events");
    for (unsigned seed : {1u, 2u, 3u, 20261222u, 4242u}) {
        QTest::addRow("seed %u", seed) << seed << 20'000;
    }
}

void TestMonkey::randomUsersNeverBreakTheWindow()
{
    QFETCH(unsigned, seed);
    QFETCH(int, events);
    Monkey monkey(seed);
    const QString failure = monkey.play(events);
    // The seed is in the message so that the failing row can be played again.
    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(failure)));
    qInfo("seed %u: %d events over %d windows", seed, events, monkey.windows());
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
