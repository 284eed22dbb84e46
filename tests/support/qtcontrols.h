#pragma once

#include "app/desktopform.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/imageitem.h"
#include "ui/linecontrol.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"
#include "ui/window.h"

#include <array>
#include <string>
#include <string_view>

// The controls the lesson's handlers work with, under the lesson's names, as the toolkit's
// widgets and items: what the tests press, type into and look at.
struct QtControls {
    ui::Form *form1 = nullptr;
    ui::PictureBox *gamen = nullptr;
    ui::CommandButton *end = nullptr;
    std::array<ui::CommandButton *, 7> command{}; // 1 to 6
    std::array<ui::CheckBox *, 7> check{};        // 1 to 6
    ui::TextBox *text1 = nullptr;
    ui::TextBox *text2 = nullptr;
    ui::TextBox *text3 = nullptr;
    ui::ComboBox *combo1 = nullptr;
    std::array<ui::OptionButton *, 12> option1{};
    std::array<ui::Shape *, 2> shape1{};
    ui::Shape *shape3 = nullptr;
    std::array<ui::LineControl *, 2> line3{};
    std::array<ui::LineControl *, 2> line4{};
    ui::LineControl *line5 = nullptr;
    ui::LineControl *line6 = nullptr;
    ui::ImageItem *image1 = nullptr;

    static QtControls of(ui::Window &w)
    {
        const auto get = [&w]<typename T>(T *&control, std::string_view name, int index = -1) {
            control = &runtime::get<T>(w, name, index);
        };
        QtControls c;
        c.form1 = &w.form();
        get(c.gamen, "gamen");
        get(c.end, "end");
        for (int n = 1; n <= 6; ++n) {
            get(c.command[std::size_t(n)], "Command" + std::to_string(n));
            get(c.check[std::size_t(n)], "Check" + std::to_string(n));
        }
        get(c.text1, "Text1");
        get(c.text2, "Text2");
        get(c.text3, "Text3");
        get(c.combo1, "Combo1");
        for (int i = 0; i < 12; ++i) {
            get(c.option1[std::size_t(i)], "Option1", i);
        }
        for (int i = 0; i < 2; ++i) {
            get(c.shape1[std::size_t(i)], "Shape1", i);
            get(c.line3[std::size_t(i)], "Line3", i);
            get(c.line4[std::size_t(i)], "Line4", i);
        }
        get(c.shape3, "Shape3");
        get(c.line5, "Line5");
        get(c.line6, "Line6");
        get(c.image1, "Image1");
        return c;
    }
};

inline QtControls controlsOf(DesktopForm &form)
{
    return QtControls::of(form.qtWindow());
}
