// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge.h"

#include <emscripten.h>

// The bodies are the page's JavaScript; hireiPage is defined by the page's runtime
// (web/page/runtime/).
// clang-format off
EM_JS(void, page_build, (const char *designJson), { hireiPage.build(JSON.parse(UTF8ToString(designJson))); });
// Values cross as doubles, so a bool arrives as 0 or 1.
EM_JS(void, page_set, (int id, int property, double value), { hireiPage.set(id, property, value); });
EM_JS(double, page_get, (int id, int property), { return hireiPage.get(id, property); });
EM_JS(void, page_setText, (int id, const char *text), { hireiPage.setText(id, UTF8ToString(text)); });
// C++ cannot read a JavaScript string, so allocateUTF8 copies it into the program's heap; takeText
// makes a std::string of the copy and frees it.
EM_JS(char *, page_text, (int id), { return allocateUTF8(hireiPage.text(id)); });
EM_JS(char *, page_completedText, (int id), { return allocateUTF8(hireiPage.completedText(id)); });
EM_JS(void, page_pressLook, (int id), { hireiPage.pressLook(id); });
EM_JS(void, page_focus, (int id), { hireiPage.focus(id); });

EM_JS(void, page_cls, (int id), { hireiPage.picture(id).cls(); });
EM_JS(void, page_line, (int id, double x1, double y1, double x2, double y2, int rgb, int width), {
    hireiPage.picture(id).line(x1, y1, x2, y2, rgb, width);
});
EM_JS(void, page_circle, (int id, double x, double y, double radius, int width, int solid), {
    hireiPage.picture(id).circle(x, y, radius, width, solid !== 0);
});
EM_JS(void, page_print, (int id, const char *text, double x, double y, double points), {
    hireiPage.picture(id).print(UTF8ToString(text), x, y, points);
});
// rects is a byte address but HEAP32 counts 4-byte ints, hence the shift: address 1024 is element
// 256, and two rectangles span elements 256 to 263. The subarray is a view of the program's memory
// and not a copy, so it can be relied on only during this call.
EM_JS(void, page_beginRedraw, (int id, const int *rects, int count), {
    hireiPage.picture(id).beginRedraw(HEAP32.subarray(rects >> 2, (rects >> 2) + 4 * count));
});
EM_JS(void, page_endRedraw, (int id), { hireiPage.picture(id).endRedraw(); });
EM_JS(void, page_setStrokesShown, (int id, int count), { hireiPage.picture(id).strokesShown = count; });
EM_JS(double, page_textWidth, (const char *text, double points), { return hireiPage.textWidth(UTF8ToString(text), points); });
EM_JS(double, page_textInkRight, (const char *text, double points), { return hireiPage.textInkRight(UTF8ToString(text), points); });
// Doubles take 8 bytes, hence the shift by 3. set writes every number textReach returns, so that
// list must fit the caller's buffer, which has 5 places in PictureBox::measure.
EM_JS(void, page_textReach, (const char *text, double points, double x, double y, double *reach), {
    HEAPF64.set(hireiPage.textReach(UTF8ToString(text), points, x, y), reach >> 3);
});
EM_JS(void, page_copyPicture, (int id), { hireiPage.picture(id).copyPicture(); });

EM_JS(void, page_enterFullScreen, (), { hireiPage.enterFullScreen(); });
EM_JS(void, page_leaveFullScreen, (), { hireiPage.leaveFullScreen(); });
EM_JS(int, page_isFullScreen, (), { return hireiPage.isFullScreen() ? 1 : 0; });
EM_JS(void, page_setDescription, (const char *text), { hireiPage.setDescription(UTF8ToString(text)); });
EM_JS(void, page_announce, (const char *text), { hireiPage.announce(UTF8ToString(text)); });
EM_JS(void, page_end, (), { hireiPage.end(); });

// The C++ caller blocks until the promise resolves, which needs a build with stack switching such
// as Asyncify.
EM_ASYNC_JS(void, page_wait, (double timeoutMs), { await hireiPage.wait(timeoutMs); });
// The page writes straight into the caller's array through this view, so fields must have room for
// 8 doubles, as PageEvent has.
EM_JS(int, page_takeEvent, (double *fields), { return hireiPage.takeEvent(HEAPF64.subarray(fields >> 3, (fields >> 3) + 8)); });
// clang-format on

namespace web
{

void sleepUntilEvent(double timeoutMs)
{
    page_wait(timeoutMs);
}

} // namespace web
