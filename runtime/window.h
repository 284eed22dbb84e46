// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>

namespace runtime
{

// The keys a teacher's keyboard or presenter remote sends that the program gives a meaning to;
// every other key is Other and goes to the focused control.
enum class Key { F11, Escape, C, Z, Y, PageDown, Right, Down, Other };

struct KeyPress {
    Key key = Key::Other;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool autoRepeat = false;
    // The keyboard focus is in a text field (a text box or the speed box), whose keys then keep
    // their usual meaning unless the program takes them.
    bool inTextField = false;
    // The Windows (Super) key is held too.
    bool meta = false;
};

// The one window of a program: its client area, and what happens to the window as a whole.
class Form : public Control
{
public:
    // Every key pressed while this window (at design size or in full screen) has the keyboard
    // and no list of it is open, before the focused control sees it; true takes the key.
    std::function<bool(const KeyPress &)> onKey;

    // Ending is final: the window closes, and every running handler returns as soon as it sees
    // isEnded().
    void end()
    {
        if (!ended_) {
            ended_ = true;
            ended();
        }
    }
    bool isEnded() const { return ended_; }

    // Full screen: the window enlarged by min(screen width / 1024, screen height / 687) onto
    // the whole screen, centred, drawn at the screen's resolution.
    virtual bool isFullScreen() const = 0;
    virtual void enterFullScreen() = 0;
    virtual void leaveFullScreen() = 0;

    // What screen readers say of the window besides its caption.
    virtual void setAccessibleDescription(std::string_view text) = 0;
    // A short sentence of what has just happened, for screen readers to say after what they are
    // saying; nothing on screen changes.
    virtual void announce(std::string_view text) = 0;

protected:
    // Once, at the end: the runtime closes the window.
    virtual void ended() = 0;

private:
    bool ended_ = false;
};

// A form built from its design rows, with its controls found by name ("Option1" with index 3
// for a member of a control array).
class Window
{
public:
    virtual ~Window() = default;
    virtual Form &form() = 0;
    // Nothing when the design has no control of that name.
    virtual Control *find(std::string_view name, int index = -1) const = 0;
};

// The control of that name and kind; the design has no other, so a miss is a programming error
// that stops the program at once.
template <typename T> T &get(const Window &window, std::string_view name, int index = -1)
{
    auto *found = dynamic_cast<T *>(window.find(name, index));
    if (found == nullptr) {
        std::fprintf(stderr, "The window has no control %.*s(%d) of the kind asked for.\n",
                     int(name.size()), name.data(), index);
        std::abort();
    }
    return *found;
}

} // namespace runtime
