// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "runtime/formdesign.h"
#include "runtime/picturebox.h"
#include "runtime/window.h"

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A window runtime that shows nothing: the face keeps what the program sets, as in every runtime,
// the picture box records what it is given to draw, in order, and a test plays the user by calling
// the handlers the way a runtime would. Plain C++, so the lesson's tests need no toolkit and no
// display.
namespace fake
{

class CommandButton : public runtime::CommandButton
{
public:
    explicit CommandButton(const runtime::ControlDesign &) {}
    // By the program or by the user alike: a greyed-out button takes no click.
    void click() override;

    int clicks() const { return clicks_; }

protected:
    void changed(runtime::Property) override {}

private:
    int clicks_ = 0;
};

class CheckBox : public runtime::CheckBox
{
public:
    explicit CheckBox(const runtime::ControlDesign &) {}
    int value() const override { return ticked_ ? 1 : 0; }
    // The user's click: the tick changes, then the handler runs.
    void click();

private:
    bool ticked_ = false;
};

class OptionButton : public runtime::OptionButton
{
public:
    // The buttons of one container, of which one at most is chosen.
    using Group = std::vector<OptionButton *>;

    explicit OptionButton(const runtime::ControlDesign &row) : chosen_(row.selected) {}

    // Of the group of its container's buttons.
    void join(Group &group);
    bool value() const override { return chosen_; }
    void setValue(bool chosen) override;
    // The user's click: this button is chosen, then the handler runs.
    void click();

private:
    Group *group_ = nullptr;
    bool chosen_;
};

class ComboBox : public runtime::ComboBox
{
public:
    explicit ComboBox(const runtime::ControlDesign &row) : text(row.caption) {}

    std::string completedText() const override { return text; }

    std::string text;
};

// A control whose values the face keeps: the fake has nothing to show of a change.
template <typename Face> class Unshown : public Face
{
public:
    explicit Unshown(const typename Face::Values &values) : Face(values) {}

protected:
    void changed(runtime::Property, double, const typename Face::Values &) override {}
};

using Shape = Unshown<runtime::Shape>;
using LineControl = Unshown<runtime::LineControl>;

class TextBox : public Unshown<runtime::TextBox>
{
public:
    explicit TextBox(const runtime::ControlDesign &design);

    std::string text() const override { return text_; }
    void setText(std::string_view text) override { text_ = text; }

private:
    std::string text_;
};

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point &) const = default;
};

// What the picture box put on its picture, in order, with the pen state it used: the draw width
// for lines and circles, the fill style for circles, the font size for texts. A line of the
// user's stroke is a StrokeLine; a stroke undone or redone is drawn again as a Redraw.
struct Drawing {
    enum class Op { Cls, Line, Circle, Print, StrokeLine, Redraw };

    Op op = Op::Cls;
    Point from{}; // a line's start, a circle's centre, a text's top-left corner
    Point to{};
    runtime::Colour colour{};
    float radius = 0;
    std::string text;
    int drawWidth = 0;
    int fillStyle = 0;
    double fontSize = 0;
    bool operator==(const Drawing &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Drawing &drawing);

class PictureBox : public runtime::PictureBox
{
public:
    explicit PictureBox(const runtime::ControlDesign &row) : runtime::PictureBox(row.font.points) {}

    // Half the font size per character: enough to tell where a text was placed from its width.
    float textWidth(std::string_view text) const override { return widthOf(text, fontSize()); }
    static float widthOf(std::string_view text, double points);
    // The ink ends a pixel short of the width.
    float textInkRight(std::string_view text) const override { return textWidth(text) - 1; }
    void copyPicture() override { ++copies_; }
    void setFocus() override { focused_ = true; }

    // Everything put on the picture since the box was made, Cls included.
    const std::vector<fake::Drawing> &drawings() const { return drawings_; }
    // What was put on it since the last Cls, the Cls itself first.
    std::vector<fake::Drawing> sinceCls() const;
    int copies() const { return copies_; }
    bool hasFocus() const { return focused_; }
    // The user's mouse, delivered to the handlers as a runtime does.
    void press(int button, float x, float y);
    void move(int buttons, float x, float y);
    void release(int button, float x, float y);

protected:
    void cleared() override { drawings_.emplace_back().op = fake::Drawing::Op::Cls; }
    void draw(const Drawing &drawing) override;
    void redraw(const Area &) override { drawings_.emplace_back().op = fake::Drawing::Op::Redraw; }
    // The fake's line is as high as the font's size.
    TextExtent measure(const Drawing &text) const override;

private:
    std::vector<fake::Drawing> drawings_;
    int copies_ = 0;
    bool focused_ = false;
};

class Form : public runtime::Form
{
public:
    bool isFullScreen() const override { return fullScreen_; }
    void enterFullScreen() override { fullScreen_ = true; }
    void leaveFullScreen() override { fullScreen_ = false; }
    void setAccessibleDescription(std::string_view text) override { description_ = text; }
    void announce(std::string_view text) override { announcements_.emplace_back(text); }

    const std::string &accessibleDescription() const { return description_; }
    // Every sentence announced, oldest first.
    const std::vector<std::string> &announcements() const { return announcements_; }
    // A key pressed while the window has the keyboard; true when the program took it.
    bool press(const runtime::KeyPress &key) { return onKey ? onKey(key) : false; }

protected:
    void ended() override {}

private:
    bool fullScreen_ = false;
    std::string description_;
    std::vector<std::string> announcements_;
};

// The controls of a form's design, each of the fake kind above (frames, labels and pictures as
// plain controls), found by name.
class Window : public runtime::Window
{
public:
    explicit Window(const runtime::FormDesign &design);

    Form &form() override { return form_; }
    runtime::Control *find(std::string_view name, int index = -1) const override;

    // The fake control of that name and kind, for the test to act and look through.
    template <typename T> T &get(std::string_view name, int index = -1) const
    {
        return runtime::get<T>(*this, name, index);
    }

private:
    Form form_;
    std::map<std::string, OptionButton::Group> groups_;
    std::map<std::pair<std::string, int>, std::unique_ptr<runtime::Control>> controls_;
};

} // namespace fake
