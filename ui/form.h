#pragma once

#include "ui/itemlayer.h"

#include <QWidget>

namespace ui
{

// The one top-level window: fixed client size, a back colour, windowless controls painted on it.
// Ending it is final: it closes, the application quits, and every running handler is expected to
// return as soon as it sees isEnded().
class Form : public QWidget
{
    Q_OBJECT

public:
    Form(const QString &caption, QSize clientSize, QColor backColor);

    ItemLayer &items() { return items_; }
    QColor backColor() const { return backColor_; }
    bool isEnded() const { return ended_; }
    void end();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    ItemLayer items_{*this};
    QColor backColor_;
    bool ended_ = false;
};

} // namespace ui
