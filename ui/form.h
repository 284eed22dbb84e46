// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/window.h"
#include "ui/itemlayer.h"
#include "ui/keyhook.h"
#include "ui/presentation.h"

#include <QWidget>

namespace ui
{

// The one top-level window: fixed client size, a back colour, windowless controls painted on it.
// Ending it is final: it closes, the application quits, and every running handler is expected to
// return as soon as it sees isEnded(). Full screen shows it through a Presentation; its keys
// reach onKey through its KeyHook.
class Form : public QWidget, public runtime::Form
{
    Q_OBJECT

public:
    Form(const QString &caption, QSize clientSize, QColor backColor);

    ItemLayer &items() { return items_; }
    QColor backColor() const { return backColor_; }
    Presentation &presentation() { return presentation_; }
    const Presentation &presentation() const { return presentation_; }

    bool isFullScreen() const override { return presentation_.isActive(); }
    void enterFullScreen() override { presentation_.enter(); }
    void leaveFullScreen() override { presentation_.leave(); }
    void setAccessibleDescription(std::string_view text) override;
    // Qt 6.4 has no call that makes a screen reader speak: the latest sentence goes first into the
    // window's accessible description, whose change Qt reports to screen readers.
    void announce(std::string_view text) override;

protected:
    void ended() override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void describe();

    QString description_;
    QString news_;
    ItemLayer items_{*this};
    QColor backColor_;
    Presentation presentation_{*this, backColor_};
    KeyHook keys_{*this};
};

} // namespace ui
