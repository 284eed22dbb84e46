#include "rundriver.h"

#include "clock.h"
#include "commandbutton.h"
#include "eventpump.h"
#include "form.h"
#include "picturebox.h"
#include "shape.h"
#include "textbox.h"
#include "walkmodel.h"

#include <QComboBox>

namespace
{

constexpr double kPhaseOneEnd = 40;
constexpr double kPhaseTwoEnd = 53.3;
constexpr std::int64_t kNsPerMs = 1'000'000;

} // namespace

RunDriver::RunDriver(const ui::FormControls &controls, ui::FormState &state, ui::Clock &clock,
                     ui::EventPump &pump, Hooks hooks)
    : controls_(controls), state_(state), clock_(clock), pump_(pump), hooks_(std::move(hooks))
{
}

bool RunDriver::ended() const
{
    return controls_.form1->isEnded();
}

void RunDriver::run(bool twoWalkers, bool manual)
{
    hooks_.reset();
    if (!phaseOne(twoWalkers, manual)) {
        return;
    }
    if (twoWalkers && !phaseTwo(manual)) {
        return;
    }
    if (manual) {
        controls_.command[6]->setEnabled(false);
    }
}

bool RunDriver::phaseOne(bool twoWalkers, bool manual)
{
    return countDown(walk::kStartStep, walk::kPArrivalStep, [&] {
        const int stepY = state_.stepY;
        controls_.shape1[0]->setTop(float(stepY));
        const std::string label = walk::minutesLabel(stepY);
        controls_.text1->setText(QString::fromStdString(label));
        if (twoWalkers) {
            controls_.shape1[1]->setTop(float(walk::qTop(stepY)));
        } else {
            controls_.gamen->setFillStyle(ui::PictureBox::Solid);
        }
        hooks_.overlayStep(twoWalkers ? StepForm::TwoWalkerPhase1 : StepForm::OneWalker, label);
        return delayAndPause(label, manual, kPhaseOneEnd);
    });
}

bool RunDriver::phaseTwo(bool manual)
{
    return countDown(walk::kPArrivalStep, walk::kQLastStep, [&] {
        const int stepY = state_.stepY;
        const std::string label = walk::minutesLabel(stepY);
        controls_.text1->setText(QString::fromStdString(label));
        controls_.shape1[1]->setTop(float(walk::qTop(stepY)));
        hooks_.overlayStep(StepForm::TwoWalkerPhase2, label);
        return delayAndPause(label, manual, kPhaseTwoEnd);
    });
}

bool RunDriver::countDown(int from, int to, const std::function<bool()> &body)
{
    state_.stepY = std::int16_t(from);
    do {
        if (!body()) {
            return false;
        }
        // Advanced from whatever stepY holds now: a handler nested in the wait may have moved it.
        state_.stepY = std::int16_t(state_.stepY - 1);
    } while (state_.stepY >= to);
    return true;
}

bool RunDriver::delayAndPause(const std::string &label, bool manual, double endValue)
{
    WaitMs(walk::delayFromText(controls_.combo1->currentText().toStdString()));
    if (ended()) {
        return false;
    }
    // The held label decides, not Text1, which a nested handler or the user may have changed.
    if (!manual || !walk::isPausePoint(walk::TextToNumber(label), endValue)) {
        return true;
    }
    controls_.command[6]->setEnabled(true);
    pump_.doEvents();
    while (state_.nextFlag == 0 && !ended()) {
        pump_.waitForEvents(ui::EventPump::kForever);
    }
    state_.nextFlag = 0;
    return !ended();
}

void RunDriver::WaitMs(std::int32_t ms)
{
    if (ms <= 0 || ended()) {
        return;
    }
    // The clock is monotonic and 64-bit in nanoseconds: it never wraps, so the difference of two
    // readings is always the time that passed.
    const std::int64_t start = clock_.nowNs();
    const std::int64_t wait = std::int64_t(ms) * kNsPerMs;
    std::int64_t elapsed = 0;
    do {
        pump_.waitForEvents(wait - elapsed);
        elapsed = clock_.nowNs() - start;
    } while (elapsed < wait && !ended());
}
