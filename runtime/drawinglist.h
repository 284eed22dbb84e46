// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/colour.h"
#include "runtime/geometry.h"

#include <string>
#include <vector>

namespace runtime
{

// What a picture box has drawn since its last Cls, in order, each drawing with the pen state it
// used and the pixels it may cover, so that the picture can be drawn again at another resolution
// or without the strokes that were undone. A stroke is the user's: the drawings added to it
// between two beginStroke() calls, undone and redone as one step; one that drew nothing is no
// step. The program's own drawings are never undone.
class DrawingList
{
public:
    struct Pen {
        int drawWidth = 1;
        int fillStyle = 1; // transparent
        double fontSize = 9;
        float currentX = 0;
        float currentY = 0;
    };

    struct Drawing {
        enum class Kind { Line, Circle, Print };

        Kind kind = Kind::Line;
        Pen pen{};
        PointF from{}; // a circle's centre
        PointF to{};
        Colour colour{};
        float radius = 0;
        std::string text{};
        Rect reach{};   // every pixel it may cover
        int stroke = 0; // 0: the program's own
    };

    // A region of pixels: the union of its rectangles.
    using Area = std::vector<Rect>;

    // Where a line or a circle may cover pixels: generous by two pixels, so that no pixel it
    // covers falls outside at any scale. A text's reach depends on its font; its runtime tells.
    static Rect reachOf(const Drawing &drawing);

    // Cls: forgets every drawing and the undo and redo steps.
    void clear();
    // Both give the drawing as kept, numbered with its stroke.
    const Drawing &add(Drawing drawing);
    // The first drawing after beginStroke() opens a new stroke and drops the redo steps.
    const Drawing &addToStroke(Drawing drawing);
    void beginStroke() { openStroke_ = 0; }
    // Both end the stroke being drawn and tell the stroke undone or redone, 0 when there was
    // nothing to undo or redo.
    int undo();
    int redo();

    // Every drawing that is not part of an undone stroke and may cover a pixel of area, in the
    // order drawn.
    template <typename Visit> void forEachShownIn(const Area &area, Visit &&visit) const
    {
        for (const Drawing &drawing : drawings_) {
            if (!isUndone(drawing.stroke) && touches(area, drawing.reach)) {
                visit(drawing);
            }
        }
    }
    // Where the drawings of a stroke may cover pixels.
    Area area(int stroke) const;
    std::size_t size() const { return drawings_.size(); }
    static bool touches(const Area &area, const Rect &rect);
    // How many strokes are shown, that is, can be undone.
    std::size_t strokesShown() const { return done_.size(); }

private:
    bool isUndone(int stroke) const;

    std::vector<Drawing> drawings_;
    std::vector<int> done_;   // strokes shown, oldest first
    std::vector<int> undone_; // strokes undone, the next to redo last
    int openStroke_ = 0;
    int lastStroke_ = 0;
};

} // namespace runtime
