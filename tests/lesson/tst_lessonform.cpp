// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/colour.h"
#include "sim/walkmodel.h"
#include "tests/fake/fakeform1.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The lesson's Form1 on the fake runtime: what Load shows, what every reset brings back, the
// grid's drawing calls and End.

namespace
{

using fake::Drawing;

// What the window holds that a reset sets: every overlay's place, the markers, the texts, the
// pen and the run state, and gamen's drawing since its last Cls.
struct Screen {
    std::vector<float> places;
    std::vector<std::string> texts;
    std::vector<bool> flags;
    std::vector<int> numbers;
    std::vector<Drawing> gamen;
    bool operator==(const Screen &) const = default;

    static Screen of(FakeForm1 &f)
    {
        const FormControls &c = f.c();
        Screen s;
        for (const runtime::LineControl *line :
             {c.line3[0], c.line3[1], c.line4[0], c.line4[1], c.line5, c.line6}) {
            s.places.insert(s.places.end(), {line->x1(), line->y1(), line->x2(), line->y2()});
        }
        for (const runtime::TextBox *box : {c.text1, c.text2, c.text3}) {
            s.places.insert(s.places.end(), {box->left(), box->top()});
            s.texts.push_back(box->text());
        }
        // A hidden shape shows no place: the eraser's cursor keeps its last one while hidden.
        for (const runtime::Shape *shape : {c.shape1[0], c.shape1[1], c.shape3}) {
            s.flags.push_back(shape->isVisible());
            if (shape->isVisible()) {
                s.places.insert(s.places.end(), {shape->left(), shape->top(), shape->width()});
            }
        }
        for (const runtime::OptionButton *option : c.option1) {
            s.flags.push_back(option->value());
        }
        s.flags.push_back(c.command[6]->isEnabled());
        s.numbers = {f.state().stepY, f.state().nextFlag, f.state().penColor, c.gamen->drawWidth()};
        s.gamen = f.gamen().sinceCls();
        return s;
    }
};

template <typename T> void printAll(std::ostream &out, const char *name, const std::vector<T> &all)
{
    out << name << ":";
    for (const T &value : all) {
        out << ' ' << value;
    }
    out << '\n';
}

void PrintTo(const Screen &s, std::ostream *out)
{
    printAll(*out, "places", s.places);
    printAll(*out, "texts", s.texts);
    printAll(*out, "flags", s.flags);
    printAll(*out, "numbers", s.numbers);
    *out << "gamen: " << s.gamen.size() << " calls since Cls";
}

TEST(Load, ShowsTheInitialScreen)
{
    FakeForm1 f;
    const FormControls &c = f.c();
    EXPECT_EQ(c.text1->text(), "0.0");
    EXPECT_EQ(f.state().nextFlag, 1);
    // The thin red pen, as if chosen by its own button: the grid's width does not stay.
    EXPECT_EQ(f.state().penColor, 12);
    EXPECT_EQ(c.gamen->drawWidth(), 3);
    // The grid's counting loops leave the shared counter where they end.
    EXPECT_EQ(f.state().stepY, 5);
    for (int index = 0; index < 12; ++index) {
        EXPECT_EQ(f.option(index).value(), index == 0) << "Option1(" << index << ")";
    }
    EXPECT_FALSE(f.next().isEnabled());
    EXPECT_EQ(c.shape1[0]->top(), float(walk::kStartStep));
    EXPECT_EQ(c.shape1[1]->top(), float(walk::kStartStep));
    EXPECT_FALSE(c.shape3->isVisible());
    EXPECT_TRUE(f.gamen().hasFocus());
    EXPECT_FALSE(f.formWindow().isEnded());
}

struct RestRow {
    const char *name;
    int index;
    const char *text; // a value box's text at rest; nullptr for a line
};

class RestPlaces : public testing::TestWithParam<RestRow>
{
};

// Each overlay rests where the layout's table of rest places says, not at its design place.
TEST_P(RestPlaces, EveryOverlayRestsWhereTheLayoutSays)
{
    const RestRow &row = GetParam();
    FakeForm1 f;
    const layout::RestPlace &rest = layout::restPlace(row.name, row.index);
    if (row.text == nullptr) {
        const auto &line = f.window.get<runtime::LineControl>(row.name, row.index);
        EXPECT_EQ(line.x1(), float(rest.segment.x1));
        EXPECT_EQ(line.y1(), float(rest.segment.y1));
        EXPECT_EQ(line.x2(), float(rest.segment.x2));
        EXPECT_EQ(line.y2(), float(rest.segment.y2));
    } else {
        const auto &box = f.window.get<runtime::TextBox>(row.name, row.index);
        EXPECT_EQ(box.left(), float(rest.at.x));
        EXPECT_EQ(box.top(), float(rest.at.y));
        EXPECT_EQ(box.text(), row.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Overlays, RestPlaces,
                         testing::Values(RestRow{"Line3", 0, nullptr}, RestRow{"Line3", 1, nullptr},
                                         RestRow{"Line4", 0, nullptr}, RestRow{"Line4", 1, nullptr},
                                         RestRow{"Line5", -1, nullptr},
                                         RestRow{"Line6", -1, nullptr}, RestRow{"Text2", -1, "0.0"},
                                         RestRow{"Text3", -1, "000"}),
                         [](const auto &info) {
                             const RestRow &row = info.param;
                             return std::string(row.name) +
                                    (row.index < 0 ? "" : "_" + std::to_string(row.index));
                         });

// Plays a user who presses "次" at every stop of a manual run.
void pressNextAtStops(FakeForm1 &f)
{
    f.pump.onPump = [&f](int) {
        if (f.pump.waitsWithoutDeadline() && f.next().isEnabled()) {
            f.next().click();
        }
    };
}

// What the user does before pressing 初期画面, and when: resetNow presses it.
struct DisturbRow {
    const char *name;
    void (*disturb)(FakeForm1 &f, const std::function<void()> &resetNow);
};

class Reset : public testing::TestWithParam<DisturbRow>
{
};

// Whatever happened since, a reset shows the screen that Load showed, also nested in a run.
TEST_P(Reset, BringsBackTheInitialScreen)
{
    FakeForm1 f;
    const Screen initial = Screen::of(f);
    int resets = 0;
    GetParam().disturb(f, [&] {
        ++resets;
        ASSERT_NE(Screen::of(f), initial) << "the disturbance changed nothing";
        f.button("Command3").click();
        EXPECT_EQ(Screen::of(f), initial);
    });
    ASSERT_EQ(resets, 1);
    EXPECT_FALSE(f.pump.exhausted());
    // A run the reset ended draws nothing more.
    EXPECT_EQ(Screen::of(f), initial);
}

void tickEveryBox(FakeForm1 &f)
{
    for (int n = 1; n <= 6; ++n) {
        f.check(n).click();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Disturbances, Reset,
    testing::Values(DisturbRow{"AutomaticRunWithEveryBoxTicked",
                               [](FakeForm1 &f, const std::function<void()> &resetNow) {
                                   tickEveryBox(f);
                                   f.button("Command2").click();
                                   resetNow();
                               }},
                    DisturbRow{"AtAManualRunsFirstStop",
                               [](FakeForm1 &f, const std::function<void()> &resetNow) {
                                   tickEveryBox(f);
                                   f.pump.onPump = [&f, &resetNow](int) {
                                       if (f.pump.waitsWithoutDeadline() && f.next().isEnabled()) {
                                           resetNow();
                                       }
                                   };
                                   f.button("Command5").click();
                               }},
                    DisturbRow{"ThickEraserAndAStroke",
                               [](FakeForm1 &f, const std::function<void()> &resetNow) {
                                   f.option(7).click();
                                   f.gamen().press(runtime::PictureBox::Left, 100, 100);
                                   f.gamen().move(runtime::PictureBox::Left, 150, 120);
                                   resetNow();
                               }},
                    DisturbRow{"ManualRunPlayedToItsEnd",
                               [](FakeForm1 &f, const std::function<void()> &resetNow) {
                                   pressNextAtStops(f);
                                   f.button("Command4").click();
                                   resetNow();
                               }}),
    [](const auto &info) { return std::string(info.param.name); });

// A right press on gamen clears it and resets, like 初期画面.
TEST(Reset, AlsoFollowsARightPressOnGamen)
{
    FakeForm1 f;
    const Screen initial = Screen::of(f);
    f.option(4).click();
    f.button("Command1").click();
    const std::size_t before = f.gamen().drawings().size();
    f.gamen().press(runtime::PictureBox::Right, 300, 200);
    EXPECT_EQ(Screen::of(f), initial);
    ASSERT_GT(f.gamen().drawings().size(), before + 1);
    EXPECT_EQ(f.gamen().drawings()[before].op, Drawing::Op::Cls);
}

std::vector<Drawing> gridOf(const std::vector<Drawing> &drawings, Drawing::Op op)
{
    std::vector<Drawing> chosen;
    for (const Drawing &d : drawings) {
        if (d.op == op) {
            chosen.push_back(d);
        }
    }
    return chosen;
}

// The graph's grid: 5 minutes by 400 m a cell from the origin the walk model gives, so that P's
// dot after every 400 m lies on a line; the axes one pixel outside.
TEST(Grid, LinesAreCellsOfFiveMinutesByFourHundredMetresFromTheWalksOrigin)
{
    FakeForm1 f;
    const std::vector<Drawing> drawn = f.gamen().sinceCls();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().op, Drawing::Op::Cls);
    const std::vector<Drawing> lines = gridOf(drawn, Drawing::Op::Line);
    ASSERT_EQ(lines.size(), 26u);
    // 400 m of P's walk, or 5 minutes, is 50 steps.
    const auto stepsAfterCells = [](int cells) { return walk::kStartStep - 50 * cells; };
    const double originX = walk::graphX(walk::kStartStep);
    const double originY = walk::graphY(walk::kStartStep);
    const double right = walk::graphX(stepsAfterCells(13));
    const double top = walk::graphY(stepsAfterCells(9)) - 1;
    std::vector<Drawing> expected;
    const auto line = [&](fake::Point from, fake::Point to) {
        Drawing &d = expected.emplace_back();
        d.op = Drawing::Op::Line;
        d.from = from;
        d.to = to;
        d.colour = runtime::qbColor(7);
        d.drawWidth = 2;
    };
    for (int row = 0; row <= 9; ++row) {
        const double y = walk::graphY(stepsAfterCells(row));
        line({originX - 1, y}, {right, y});
    }
    line({originX - 1, originY + 1}, {right, originY + 1});
    for (int column = 0; column <= 13; ++column) {
        const double x = walk::graphX(stepsAfterCells(column));
        line({x, originY}, {x, top});
    }
    line({originX - 1, originY + 1}, {originX - 1, top});
    EXPECT_EQ(lines, expected);
    // Nothing is drawn before the grid's lines.
    EXPECT_EQ(drawn[1], lines.front());
}

// The axes' labels: the minutes centred under their own lines and below the x axis, the metres'
// ink ending two pixels clear of the y axis, each metre label in the cell above its line.
TEST(Grid, LabelsStandByTheirLines)
{
    FakeForm1 f;
    const std::vector<Drawing> texts = gridOf(f.gamen().sinceCls(), Drawing::Op::Print);
    ASSERT_EQ(texts.size(), 13u);
    std::vector<std::string> shown;
    for (const Drawing &d : texts) {
        shown.push_back(d.text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "(分)", "Ｏ",
                                               walk::NumberToText(800), walk::NumberToText(1600),
                                               walk::NumberToText(2400), walk::NumberToText(3200),
                                               "(m)"}));
    const double originY = walk::graphY(walk::kStartStep);
    for (int i = 0; i < 6; ++i) {
        const Drawing &minutes = texts[std::size_t(i)];
        const int step = walk::kStartStep - 100 * (i + 1);
        EXPECT_EQ(minutes.fontSize, 21);
        EXPECT_EQ(minutes.from.x + fake::PictureBox::widthOf(minutes.text, 21) / 2,
                  walk::graphX(step))
            << minutes.text;
        EXPECT_EQ(minutes.from.y, texts[0].from.y) << minutes.text;
        EXPECT_GT(minutes.from.y, originY + 1) << minutes.text;
    }
    // The y axis is 2 px wide, centred one pixel left of the origin.
    const double axisLeft = walk::graphX(walk::kStartStep) - 1 - 1;
    for (int k = 1; k <= 4; ++k) {
        const Drawing &metres = texts[std::size_t(7 + k)];
        const double lineY = walk::graphY(walk::kStartStep - 100 * k);
        EXPECT_EQ(metres.fontSize, 20);
        EXPECT_EQ(metres.from.x + fake::PictureBox::widthOf(metres.text, 20) - 1, axisLeft - 2)
            << metres.text;
        EXPECT_LT(metres.from.y, lineY) << metres.text;
        EXPECT_GT(metres.from.y, lineY - metres.fontSize) << metres.text;
    }
    EXPECT_EQ(texts[6].fontSize, 18);
    EXPECT_EQ(texts[7].fontSize, 21);
    EXPECT_EQ(texts[12].fontSize, 18);
}

TEST(End, TheEndButtonEndsTheWindow)
{
    FakeForm1 f;
    f.button("end").click();
    EXPECT_TRUE(f.formWindow().isEnded());
    EXPECT_TRUE(f.form.isEnded());
}

// Ended in a run's wait, the window sees no further step: the run returns at once.
TEST(End, ARunInProgressShowsNoFurtherStep)
{
    FakeForm1 f;
    f.check(5).click();
    std::size_t drawnAtEnd = 0;
    f.pump.onPump = [&](int) {
        if (!f.formWindow().isEnded() && f.c().text1->text() == " 10.0") {
            f.button("end").click();
            drawnAtEnd = f.gamen().drawings().size();
        }
    };
    f.button("Command2").click();
    ASSERT_TRUE(f.formWindow().isEnded());
    EXPECT_EQ(f.c().text1->text(), " 10.0");
    EXPECT_EQ(f.gamen().drawings().size(), drawnAtEnd);
    EXPECT_EQ(f.c().shape1[0]->top(), float(walk::kStartStep - 100));
}

} // namespace
