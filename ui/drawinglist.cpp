#include "drawinglist.h"

#include <algorithm>

namespace ui
{

void DrawingList::clear()
{
    drawings_.clear();
    done_.clear();
    undone_.clear();
    openStroke_ = 0;
}

void DrawingList::add(const Drawing &drawing)
{
    drawings_.push_back(drawing);
    drawings_.back().stroke = 0;
}

void DrawingList::addToStroke(Drawing drawing)
{
    if (openStroke_ == 0) {
        std::erase_if(drawings_, [this](const Drawing &d) { return isUndone(d.stroke); });
        undone_.clear();
        openStroke_ = ++lastStroke_;
        done_.push_back(openStroke_);
    }
    drawing.stroke = openStroke_;
    drawings_.push_back(std::move(drawing));
}

int DrawingList::undo()
{
    beginStroke();
    if (done_.empty()) {
        return 0;
    }
    undone_.push_back(done_.back());
    done_.pop_back();
    return undone_.back();
}

int DrawingList::redo()
{
    beginStroke();
    if (undone_.empty()) {
        return 0;
    }
    done_.push_back(undone_.back());
    undone_.pop_back();
    return done_.back();
}

bool DrawingList::isUndone(int stroke) const
{
    return stroke != 0 && std::find(undone_.begin(), undone_.end(), stroke) != undone_.end();
}

} // namespace ui
