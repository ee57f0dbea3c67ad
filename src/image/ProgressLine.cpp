#include "image/ProgressLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace {
// The figures live on the label, so the interface, which the toolkit makes
// and drops as it likes, always reads the latest ones.
constexpr char kDone[] = "tq5ProgressDone";
constexpr char kWhole[] = "tq5ProgressWhole";

class ProgressLineAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressLineAccessible(QLabel* line) : QAccessibleWidget(line, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Line()->text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Line()->property(kDone).toInt(); }
    void setCurrentValue(const QVariant&) override {} // shown, not set
    QVariant maximumValue() const override { return Line()->property(kWhole).toInt(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    QLabel* Line() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* ProgressLineFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel") && object && object->property(kWhole).isValid())
        return new ProgressLineAccessible(static_cast<QLabel*>(object));
    return nullptr;
}
} // namespace

void ProgressLine::Expose(QLabel& line)
{
    QAccessible::installFactory(ProgressLineFactory); // once: a second install is ignored
    line.setProperty(kDone, 0);
    line.setProperty(kWhole, 0);
    // The toolkit may have made the label's interface already; that one gives
    // way to the new one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&line);
    if (made && made->role() != QAccessible::ProgressBar)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void ProgressLine::SetValue(QLabel& line, int done, int whole, bool tellReaders)
{
    line.setProperty(kDone, done);
    line.setProperty(kWhole, whole);
    if (!tellReaders)
        return;
    QAccessibleValueChangeEvent event(&line, done);
    QAccessible::updateAccessibility(&event);
}
