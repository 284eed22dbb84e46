#pragma once

#include <QRadioButton>

namespace ui
{

// A member of an option-button array. All option buttons of one container form one group.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(QWidget *parent, const QString &caption, int index);

    int index() const { return index_; }
    // Selecting by program raises Click too, even when the button was already selected.
    void setValue(bool selected);

signals:
    void optionClicked(int index);

private:
    int index_;
};

} // namespace ui
