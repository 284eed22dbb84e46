// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/formdesign.h"
#include "web/bridge.h"

#include <string>

namespace web
{

// One queued input event as the page tells it: Click (fields: id), mouse events (id, button,
// shift, x, y) and keys (key, ctrl, shift, alt, autoRepeat, inTextField, meta).
struct PageEvent {
    EventKind kind = EventKind::None;
    double fields[8] = {};
};

// What every control of the page has besides its face: the number the page knows it by, and the
// events the page queues for it.
class PageControl
{
public:
    explicit PageControl(int id) : id_(id) {}
    PageControl(const runtime::ControlDesign &, int id) : id_(id) {}
    virtual ~PageControl() = default;

    int id() const { return id_; }
    virtual void handle(const PageEvent &) {}

protected:
    void set(Property property, double value) const { page_set(id_, int(property), value); }
    double get(Property property) const { return page_get(id_, int(property)); }

private:
    int id_;
};

// Takes a text the page handed over in malloc'ed memory.
std::string takeText(char *text);

} // namespace web
