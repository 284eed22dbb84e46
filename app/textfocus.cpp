#include "textfocus.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>

bool textFieldHasFocus()
{
    QWidget *focus = QApplication::focusWidget();
    // In full screen the view has the focus, and the window it shows keeps its own.
    if (const auto *view = qobject_cast<QGraphicsView *>(focus); view && view->scene()) {
        const auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(view->scene()->focusItem());
        focus = proxy != nullptr && proxy->widget() != nullptr ? proxy->widget()->focusWidget()
                                                               : nullptr;
    }
    const auto *combo = qobject_cast<QComboBox *>(focus);
    return qobject_cast<QLineEdit *>(focus) != nullptr || (combo != nullptr && combo->isEditable());
}
