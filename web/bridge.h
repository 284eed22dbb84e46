// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"

#include <cstdint>

// The calls from the program into the page (web/page/runtime/). Controls are numbered by their
// row in the form's design; a property set is one call. Colours are 0xRRGGBB.
namespace web
{

// What the page tells of one queued input event.
// Redraw: a picture box was resized to a new resolution and wants all its drawings again.
enum class EventKind {
    None = 0,
    Click = 1,
    MouseDown = 2,
    MouseMove = 3,
    MouseUp = 4,
    Key = 5,
    Redraw = 6
};

// The property numbers the page knows.
using Property = runtime::Property;

// Sleeps until an input event is queued or timeoutMs has passed (negative: no limit): the one
// place where the program's call stack is suspended and the browser runs.
void sleepUntilEvent(double timeoutMs);

} // namespace web

extern "C" {
void page_build(const char *designJson);
void page_set(int id, int property, double value);
double page_get(int id, int property);
void page_setText(int id, const char *text);
// The texts come back as UTF-8 in malloc'ed memory that the caller frees.
char *page_text(int id);
char *page_completedText(int id);
void page_pressLook(int id);
void page_focus(int id);

void page_cls(int id);
void page_line(int id, double x1, double y1, double x2, double y2, int rgb, int width);
void page_circle(int id, double x, double y, double radius, int width, int solid);
void page_print(int id, const char *text, double x, double y, double points);
// Until page_endRedraw, the picture's drawings land inside the area only (count rectangles of x,
// y, width and height), which is filled with white first.
void page_beginRedraw(int id, const int *rects, int count);
void page_endRedraw(int id);
double page_textWidth(const char *text, double points);
double page_textInkRight(const char *text, double points);
// Where a text printed at (x, y) may cover pixels, as left, top, right and bottom, and its line's
// height, into reach (5 numbers).
void page_textReach(const char *text, double points, double x, double y, double *reach);
void page_copyPicture(int id);
// How many of the user's strokes the picture shows, for the page's question before it is left.
void page_setStrokesShown(int id, int count);

void page_enterFullScreen();
void page_leaveFullScreen();
int page_isFullScreen();
void page_setDescription(const char *text);
void page_announce(const char *text);
void page_end();

// Takes the oldest queued event into fields (8 numbers); None when there is none.
int page_takeEvent(double *fields);
}
