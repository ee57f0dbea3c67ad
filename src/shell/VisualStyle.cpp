#include "shell/VisualStyle.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QtDebug>

namespace {
// Shows the keyboard focus in every box and dialog from the moment it opens.
// The toolkit's styles draw the focus mark only once the keyboard has moved
// the focus in a window, so a box that opens with the focus on its default
// button does not show it until Tab is pressed; someone at the keyboard must
// see before pressing anything what Return will do.
class FocusShownFromTheStart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
                dialog->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};
} // namespace

bool ApplyVisualStyle(const QString& name)
{
    static FocusShownFromTheStart* focusShown = nullptr;
    if (!focusShown) {
        focusShown = new FocusShownFromTheStart(qApp);
        qApp->installEventFilter(focusShown);
    }
    QFile sheet(":/tq5print/" + name.toLower() + ".qss");
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("Visual style \"%s\" could not be applied: %s", qPrintable(name),
                 qPrintable(sheet.errorString()));
        return false;
    }
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}
