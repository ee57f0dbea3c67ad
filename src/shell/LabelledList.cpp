#include "shell/LabelledList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QVariant>

namespace {
// Marks the lists that are named by their label; others keep the toolkit's
// own interface.
constexpr char kNamedByLabel[] = "tq5NamedByLabel";

class LabelledListAccessible : public QAccessibleWidget {
public:
    explicit LabelledListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        // The name comes from the accessible name or the label that leads
        // to the list (its buddy), as for any other control.
        if (t == QAccessible::Value)
            return List()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        return state;
    }
    // The entries, as the toolkit's own list has them.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == List()->view() ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (List()->view()->isVisible())
            List()->hidePopup();
        else
            List()->showPopup();
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* LabelledListFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox") && object && object->property(kNamedByLabel).toBool())
        return new LabelledListAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}
} // namespace

void NameListByItsLabel(QComboBox& list)
{
    QAccessible::installFactory(LabelledListFactory); // once: a second install is ignored
    list.setProperty(kNamedByLabel, true);
    // The toolkit may have made the list's interface already, while the list
    // was built; that one gives way to the new one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&list);
    if (made && !dynamic_cast<LabelledListAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
