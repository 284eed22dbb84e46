#pragma once

#include <QColor>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <vector>

namespace ui
{

// What a picture box has drawn since its last Cls, in order, each drawing with the pen state it
// used, so that the picture can be drawn again at another resolution or without the strokes that
// were undone. A stroke is the user's: the drawings added to it between two beginStroke() calls,
// undone and redone as one step. The program's own drawings are never undone.
class DrawingList
{
public:
    enum class Kind { Line, Circle, Print };

    struct Pen {
        int drawWidth = 1;
        int fillStyle = 0;
        double fontSize = 0;
        float currentX = 0;
        float currentY = 0;
    };

    struct Drawing {
        Kind kind = Kind::Line;
        Pen pen{};
        QPointF from{}; // a circle's centre
        QPointF to{};
        QColor colour{};
        float radius = 0;
        QString text{};
        int stroke = 0; // 0: the program's own
    };

    // Cls: forgets every drawing and the undo and redo steps.
    void clear();
    void add(const Drawing &drawing);
    // The first drawing after beginStroke() opens a new stroke and drops the redo steps.
    void addToStroke(Drawing drawing);
    void beginStroke() { openStroke_ = 0; }
    // Both end the stroke being drawn and tell the stroke undone or redone, 0 when there was
    // nothing to undo or redo.
    int undo();
    int redo();

    // Every drawing that is not part of an undone stroke and may cover a pixel of area, in the
    // order drawn.
    template <typename Visit> void forEachShownIn(const QRegion &area, Visit &&visit) const
    {
        for (const Drawing &drawing : drawings_) {
            if (!isUndone(drawing.stroke) && area.intersects(reach(drawing))) {
                visit(drawing);
            }
        }
    }
    // Where the drawings of a stroke may cover pixels.
    QRegion area(int stroke) const;
    std::size_t size() const { return drawings_.size(); }

private:
    bool isUndone(int stroke) const;
    static QRect reach(const Drawing &drawing);

    std::vector<Drawing> drawings_;
    std::vector<int> done_;   // strokes shown, oldest first
    std::vector<int> undone_; // strokes undone, the next to redo last
    int openStroke_ = 0;
    int lastStroke_ = 0;
};

} // namespace ui
