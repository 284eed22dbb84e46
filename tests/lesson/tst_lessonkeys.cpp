// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fake/fakeform1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

// The classroom and presenter keys of the lesson's Form1 on the fake runtime: which key acts
// where, what it does, what a held key does, and what screen readers are told of them.

namespace
{

using runtime::Key;
using runtime::KeyPress;

// What the window looks like to the key: full screen or not, "次" enabled or not.
struct Before {
    bool fullScreen = false;
    bool nextEnabled = false;
};

// What a key did.
struct Effect {
    bool fullScreen = false;
    int copies = 0;
    int undos = 0;
    int redos = 0;
    int nextClicks = 0;
    bool operator==(const Effect &) const = default;
};

void PrintTo(const Effect &e, std::ostream *out)
{
    *out << "full screen " << e.fullScreen << ", copies " << e.copies << ", undos " << e.undos
         << ", redos " << e.redos << ", 次 " << e.nextClicks;
}

struct KeyRow {
    const char *name;
    KeyPress press;
    Before before;
    bool taken;
    Effect effect;
};

// Two strokes drawn and the second undone, so that there is one to undo and one to redo.
void drawTwoStrokesAndUndoOne(fake::PictureBox &g)
{
    for (float y : {100.0f, 200.0f}) {
        g.press(runtime::PictureBox::Left, 100, y);
        g.move(runtime::PictureBox::Left, 150, y);
        g.release(runtime::PictureBox::Left, 150, y);
    }
    ASSERT_TRUE(g.undoStroke());
}

class Keys : public testing::TestWithParam<KeyRow>
{
};

TEST_P(Keys, EachKeyActsInItsScopeOnly)
{
    const KeyRow &row = GetParam();
    FakeForm1 f;
    if (row.before.fullScreen) {
        f.formWindow().enterFullScreen();
    }
    f.next().setEnabled(row.before.nextEnabled);
    drawTwoStrokesAndUndoOne(f.gamen());
    const int shown = int(f.gamen().drawingList().strokesShown());
    EXPECT_EQ(f.formWindow().press(row.press), row.taken);
    const int change = int(f.gamen().drawingList().strokesShown()) - shown;
    const Effect effect{f.formWindow().isFullScreen(), f.gamen().copies(), std::max(-change, 0),
                        std::max(change, 0), f.next().clicks()};
    EXPECT_EQ(effect, row.effect);
}

constexpr KeyPress key(Key k, bool ctrl = false, bool shift = false)
{
    return {.key = k, .ctrl = ctrl, .shift = shift};
}

constexpr KeyPress inTextField(KeyPress press)
{
    press.inTextField = true;
    return press;
}

constexpr KeyPress held(KeyPress press)
{
    press.autoRepeat = true;
    return press;
}

constexpr KeyPress withAlt(KeyPress press)
{
    press.alt = true;
    return press;
}

constexpr KeyPress withMeta(KeyPress press)
{
    press.meta = true;
    return press;
}

constexpr Before kDesignSize{};
constexpr Before kFullScreen{.fullScreen = true};
constexpr Before kNextEnabled{.nextEnabled = true};

const std::vector<KeyRow> kKeyRows = {
    // Full screen, everywhere, once per press.
    {"F11EntersFullScreen", key(Key::F11), kDesignSize, true, {.fullScreen = true}},
    {"F11LeavesFullScreen", key(Key::F11), kFullScreen, true, {}},
    {"F11InATextField", inTextField(key(Key::F11)), kDesignSize, true, {.fullScreen = true}},
    {"F11HeldActsOnce", held(key(Key::F11)), kDesignSize, true, {}},
    {"ShiftF11IsAnotherKey", key(Key::F11, false, true), kDesignSize, false, {}},
    {"EscLeavesFullScreen", key(Key::Escape), kFullScreen, true, {}},
    {"EscInATextFieldLeavesFullScreen", inTextField(key(Key::Escape)), kFullScreen, true, {}},
    {"EscAtDesignSizeGoesOn", key(Key::Escape), kDesignSize, false, {}},
    {"EscHeldActsOnce", held(key(Key::Escape)), kFullScreen, true, {.fullScreen = true}},
    // Copy, undo and redo outside text fields; undo and redo repeat while held.
    {"CtrlCCopiesTheGraph", key(Key::C, true), kDesignSize, true, {.copies = 1}},
    {"CtrlCInFullScreen", key(Key::C, true), kFullScreen, true, {.fullScreen = true, .copies = 1}},
    {"CtrlCHeldCopiesOnce", held(key(Key::C, true)), kDesignSize, true, {}},
    {"CtrlCInATextFieldIsTheFields", inTextField(key(Key::C, true)), kDesignSize, false, {}},
    {"CtrlZUndoes", key(Key::Z, true), kDesignSize, true, {.undos = 1}},
    {"CtrlZHeldUndoesAgain", held(key(Key::Z, true)), kDesignSize, true, {.undos = 1}},
    {"CtrlZInATextFieldIsTheFields", inTextField(key(Key::Z, true)), kDesignSize, false, {}},
    {"CtrlAltZIsAnotherKey", withAlt(key(Key::Z, true)), kDesignSize, false, {}},
    {"ZAloneIsAnotherKey", key(Key::Z), kDesignSize, false, {}},
    {"CtrlYRedoes", key(Key::Y, true), kDesignSize, true, {.redos = 1}},
    {"CtrlShiftZRedoes", key(Key::Z, true, true), kDesignSize, true, {.redos = 1}},
    {"CtrlYHeldRedoesAgain", held(key(Key::Y, true)), kDesignSize, true, {.redos = 1}},
    {"CtrlShiftZInATextFieldIsTheFields",
     inTextField(key(Key::Z, true, true)),
     kDesignSize,
     false,
     {}},
    // The presenter keys press "次" while it is enabled, held or not; the arrows outside text
    // fields only.
    {"PageDownPressesNext", key(Key::PageDown), kNextEnabled, true, {.nextClicks = 1}},
    {"PageDownHeldPressesNextAgain",
     held(key(Key::PageDown)),
     kNextEnabled,
     true,
     {.nextClicks = 1}},
    {"PageDownInATextField",
     inTextField(key(Key::PageDown)),
     kNextEnabled,
     true,
     {.nextClicks = 1}},
    {"PageDownWhileNextIsGreyGoesOn", key(Key::PageDown), kDesignSize, false, {}},
    {"CtrlPageDownIsAnotherKey", key(Key::PageDown, true), kNextEnabled, false, {}},
    {"RightPressesNext", key(Key::Right), kNextEnabled, true, {.nextClicks = 1}},
    {"DownPressesNext", key(Key::Down), kNextEnabled, true, {.nextClicks = 1}},
    {"RightInATextFieldIsTheFields", inTextField(key(Key::Right)), kNextEnabled, false, {}},
    {"DownWhileNextIsGreyGoesOn", key(Key::Down), kDesignSize, false, {}},
    {"ShiftDownIsAnotherKey", key(Key::Down, false, true), kNextEnabled, false, {}},
    {"SuperPageDownIsAnotherKey", withMeta(key(Key::PageDown)), kNextEnabled, false, {}},
    {"SuperF11IsAnotherKey", withMeta(key(Key::F11)), kDesignSize, false, {}},
    {"OtherKeysGoOn", key(Key::Other), kNextEnabled, false, {}},
};

INSTANTIATE_TEST_SUITE_P(Classroom, Keys, testing::ValuesIn(kKeyRows),
                         [](const auto &info) { return std::string(info.param.name); });

// A presenter remote plays a manual run: Page Down at every stop takes it to its end.
TEST(PresenterKeys, PageDownAtEveryStopPlaysAManualRun)
{
    FakeForm1 f;
    std::vector<std::string> stops;
    f.pump.onPump = [&](int) {
        if (f.pump.waitsWithoutDeadline()) {
            EXPECT_TRUE(f.formWindow().press(key(Key::PageDown)));
            stops.push_back(f.c().text1->text());
            f.pump.wakeUp();
        }
    };
    f.button("Command4").click();
    EXPECT_FALSE(f.pump.exhausted());
    EXPECT_EQ(stops, (std::vector<std::string>{" 5.0", " 10.0", " 15.0", " 20.0", " 25.0", " 30.0",
                                               " 35.0"}));
}

// Screen readers tell each classroom key with its Japanese name, its keys and what it does; the
// presenter keys need no telling.
TEST(Description, TellsEveryClassroomKey)
{
    FakeForm1 f;
    EXPECT_EQ(f.formWindow().accessibleDescription(),
              "全画面表示（F11）: "
              "画面いっぱいに大きく表示します。もう一度押すと元の大きさに戻ります。\n"
              "全画面表示を終わる（Esc）: 元の大きさに戻ります。\n"
              "グラフをコピー（Ctrl+C）: "
              "グラフを画像としてコピーします。プリントやスライドに貼り付けられます。\n"
              "元に戻す（Ctrl+Z）: 最後にかいた線（ペン・消しゴム）を取り消します。\n"
              "やり直し（Ctrl+Y、Ctrl+Shift+Z）: 取り消した線をもう一度かきます。");
}

} // namespace
