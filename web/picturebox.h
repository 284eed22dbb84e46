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
    PictureBox(int id, double fontSize, runtime::Rect whole)
        : runtime::PictureBox(fontSize), PageControl(id), whole_(whole)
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
