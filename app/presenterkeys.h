#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// A presenter remote in the teacher's hand sends Page Down, and often the right or down arrow.
// While "次" is enabled they press it; the arrows only while no text field takes them as input.
class PresenterKeys : public QObject
{
    Q_OBJECT

public:
    PresenterKeys(QWidget &window, QAbstractButton &next);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window_;
    QAbstractButton &next_;
};
