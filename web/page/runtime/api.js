// SPDX-License-Identifier: GPL-3.0-or-later
// The calls the program makes into the page (web/bridge.cpp).

return {
    build, load, wait, takeEvent, paint, end, fail, probe,
    set: (id, property, value) => controls[id].set(property, value),
    get: (id, property) => controls[id].get(property),
    setText: (id, text) => controls[id].setText(text),
    text: (id) => controls[id].text(),
    completedText: (id) => controls[id].completedText(),
    pressLook: (id) => controls[id].pressLook(),
    // Never scrolled into view: the form is fitted into the window already.
    focus: (id) => (controls[id].focusable || controls[id].element).focus({ preventScroll: true }),
    picture: (id) => controls[id].picture,
    textWidth: (text, points) => metrics(fontOf(points, false), text).width,
    textInkRight: (text, points) => metrics(fontOf(points, false), text).actualBoundingBoxRight,
    textReach,
    enterFullScreen, leaveFullScreen, isFullScreen,
    setDescription: (text) => stage.setAttribute("aria-description", text),
    announce,
};
