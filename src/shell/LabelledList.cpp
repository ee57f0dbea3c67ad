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
// The entry the list showed when readers were last told.
constexpr char kShownEntry[] = "tq5ShownEntry";

// The entry shown is the list's value and also its text, whole and selected,
// as in a list whose entry can be typed: the toolkit's bridge to AT-SPI here
// offers no selection of entries, and a reader that finds no selected entry
// reads a closed list's value from its text.
class LabelledListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelledListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // The name comes from the accessible name or the label that leads
        // to the list (its buddy), as for any other control.
        if (t == QAccessible::Value)
            return List()->currentText();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface: the entry shown, read only.
    QString text(int startOffset, int endOffset) const override
    {
        return List()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(List()->currentText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
    }
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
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
    const bool named = list.property(kNamedByLabel).toBool();
    list.setProperty(kNamedByLabel, true);
    // A new entry chosen in the closed list. The toolkit tells it as a change
    // of value, which its bridge to AT-SPI passes on as a change of name and
    // selection; a reader ignores both for a list whose selected entry it
    // cannot ask for, and stays silent. The new entry coming into the list's
    // text, selected as it is, is what it speaks.
    if (!named) {
        list.setProperty(kShownEntry, list.currentText());
        QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [&list] {
            const QString before = list.property(kShownEntry).toString();
            const QString now = list.currentText();
            list.setProperty(kShownEntry, now);
            if (before == now || now.isEmpty())
                return;
            // Only the new entry: told that the old one went, a reader says
            // the selected text was deleted before it says the new entry.
            QAccessibleTextInsertEvent inserted(&list, 0, now);
            QAccessible::updateAccessibility(&inserted);
        });
    }
    // The toolkit may have made the list's interface already, while the list
    // was built; that one gives way to the new one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&list);
    if (made && !dynamic_cast<LabelledListAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
