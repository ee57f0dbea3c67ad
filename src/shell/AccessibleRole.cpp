#include "shell/AccessibleRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {
// The role a widget is to have, kept on the widget itself; widgets without
// it keep the toolkit's own interface.
constexpr char kRole[] = "tq5AccessibleRole";

QAccessibleInterface* RoleFactory(const QString& className, QObject* object)
{
    // Asked for each class of the widget, most derived first: answering the
    // first question replaces whatever the toolkit would have made.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const QVariant role = object->property(kRole);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

void Expose(QWidget& widget, QAccessible::Role role)
{
    QAccessible::installFactory(RoleFactory); // once: a second install is ignored
    widget.setProperty(kRole, static_cast<int>(role));
    // The toolkit may have made the widget's interface already, while the
    // widget was built; that one gives way to the new one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
        made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
} // namespace

void AccessibleRole::Panel(QWidget& panel)
{
    Expose(panel, QAccessible::Grouping);
}

void AccessibleRole::Window(QWidget& window)
{
    Expose(window, QAccessible::Window);
}
