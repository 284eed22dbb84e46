// SPDX-License-Identifier: GPL-3.0-or-later
// Put into the page by the page benchmark, before the script that uses it (pixelcount.js,
// pagechanges.js): calls onArea(canvas, left, top, width, height) with each area a canvas is
// clipped to (a rect, then clip: how the page's layers repaint), in the canvas's device pixels, as
// far as it lies on the canvas. Returns what gives the canvases their own methods back.
window.hireiWatchClips = (onArea) => {
    const proto = CanvasRenderingContext2D.prototype;
    const rect = proto.rect, clip = proto.clip;
    let lastRect = null;
    proto.rect = function (...args) {
        lastRect = args;
        return rect.apply(this, args);
    };
    proto.clip = function (...args) {
        if (lastRect !== null) {
            const t = this.getTransform();
            const [x, y, w, h] = lastRect;
            const left = Math.max(0, x * t.a + t.e), right = Math.min(this.canvas.width, (x + w) * t.a + t.e);
            const top = Math.max(0, y * t.d + t.f), bottom = Math.min(this.canvas.height, (y + h) * t.d + t.f);
            lastRect = null;
            onArea(this.canvas, left, top, Math.max(0, right - left), Math.max(0, bottom - top));
        }
        return clip.apply(this, args);
    };
    return () => {
        proto.rect = rect;
        proto.clip = clip;
    };
};
