// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/picturebox.h"
#include "web/pagecontrol.h"

namespace web
{

// The picture box: the page keeps its retained image and draws what it is told; the pen and the
// list of drawings with the strokes are the runtime's, so undoing and drawing again at a new
// resolution replay them from here.
class PictureBox : public runtime::PictureBox, public PageControl
{
public:
    // The whole picture is drawn again with the pixel beyond its box, which a fractional pixel
    // ratio may show.
    PictureBox(const runtime::ControlDesign &row, int id)
        : runtime::PictureBox(row.font.points),
          PageControl(id), whole_{0, 0, int(row.box.width) + 1, int(row.box.height) + 1}
    {
    }

    float textWidth(std::string_view text) const override;
    float textInkRight(std::string_view text) const override;
    void copyPicture() override;
    void setFocus() override;

    void handle(const PageEvent &event) override;

protected:
    void cleared() override;
    void draw(const Drawing &drawing) override;
    void redraw(const Area &area) override;
    TextExtent measure(const Drawing &text) const override;

private:
    runtime::Rect whole_;
};

} // namespace web
