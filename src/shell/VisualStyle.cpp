#include "shell/VisualStyle.h"

#include <QApplication>
#include <QFile>
#include <QtDebug>

bool ApplyVisualStyle(const QString& name)
{
    QFile sheet(":/tq5print/" + name.toLower() + ".qss");
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("Visual style \"%s\" could not be applied: %s", qPrintable(name),
                 qPrintable(sheet.errorString()));
        return false;
    }
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}
