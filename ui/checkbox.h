#pragma once

#include <QCheckBox>

namespace ui
{

// A check box that shows only its box: the caption is kept (for reading) but never painted, as
// the narrow classic check boxes cut it off.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    CheckBox(QWidget *parent, const QString &caption, QColor backColor);

    int value() const { return isChecked() ? 1 : 0; }
    QColor backColor() const { return backColor_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor backColor_;
};

} // namespace ui
