// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include "lesson/layout.h"
#include "sim/walkmodel.h"

#include <string_view>

namespace
{

// The texts of the boxes and labels begin with the sign's blank, which a sentence has no use for.
std::string trimmed(std::string_view text)
{
    // A text that is empty or all blanks has no first letter: the search gives npos, and
    // substr(npos) would throw, so the result is "". Trailing blanks stay.
    const auto first = text.find_first_not_of(' ');
    return std::string(first == std::string_view::npos ? "" : text.substr(first));
}

std::string minutesOf(int stepY)
{
    return trimmed(walk::minutesLabel(stepY)) + "分";
}

std::string metres(int value)
{
    return std::to_string(value) + "メートル";
}

// Where the walkers stand, as a seeing pupil reads it off the track.
std::string distances(int stepY, bool twoWalkers)
{
    if (!twoWalkers) {
        return "Ｐさんは" + metres(walk::pMetres(stepY)) + "進みました。";
    }
    const std::string q = "Ｑさんは" + metres(walk::qMetres(stepY)) + "進みました。";
    // The step falls as time passes, so a value below P's arrival step lies after his arrival. At
    // the arrival step itself his metres are still told.
    if (stepY < walk::kPArrivalStep) {
        return "Ｐさんは着いています。" + q;
    }
    return "Ｐさんは" + metres(walk::pMetres(stepY)) + "、" + q;
}

// Shared by P's arrival in a walk of two and by the end of a walk of one, which is told as his
// arrival.
std::string pArrives(int stepY)
{
    return minutesOf(stepY) + "で、Ｐさんが" + metres(walk::pMetres(stepY)) + "歩いて着きました。";
}

} // namespace

std::string Announcer::sentence(const RunNews &news)
{
    const int s = news.stepY;
    switch (news.moment) {
    case RunNews::Start:
        // Only a manual run adds how often it pauses; the number comes from the walk model, so
        // sentence and run agree.
        return std::string(news.manual ? "手動で、" : "自動で、") +
               (news.twoWalkers ? "ＰさんとＱさん" : "Ｐさん") + "が出発しました。" +
               (news.manual ? std::to_string(walk::kPauseMinutes) + "分ごとに止まります。" : "");
    case RunNews::Stop:
        return minutesOf(s) + "で止まりました。" + distances(s, news.twoWalkers) +
               "「次」で続きます。";
    case RunNews::PArrival:
        return pArrives(s) + "Ｑさんは" + metres(walk::qMetres(s)) + "進みました。";
    // The end needs the number of walkers, so it leaves the switch and is told below.
    case RunNews::End:
        break;
    }
    if (!news.twoWalkers) {
        return pArrives(s) + "終わりです。";
    }
    return minutesOf(s) + "で、Ｑさんは" + metres(walk::qMetres(s)) + "進みました。終わりです。";
}

void Announcer::tell(const RunNews &news) const
{
    say(sentence(news));
}

void Announcer::reset() const
{
    // The caption is read from the layout, so the sentence keeps naming the button as it is
    // labelled: "初期画面に戻りました。"
    say(std::string(layout::design("Command3").caption) + "に戻りました。");
}

void Announcer::timeValueShown() const
{
    // Reads the box as it stands, so its text must be set before this call.
    say(std::string(layout::design("Text2").spoken.name) + "は" + trimmed(c_.text2->text()) +
        "分です。");
}

void Announcer::gapValueShown() const
{
    say(std::string(layout::design("Text3").spoken.name) + "は" + trimmed(c_.text3->text()) +
        "メートルです。");
}

void Announcer::say(const std::string &text) const
{
    c_.form1->announce(text);
}
