#include "shell/MessageTable.h"

#include "ui_FrmResource.h"

#include <QStringList>

namespace {
const TFrmResource* source = nullptr;

// Held by the form as designed; kept here too for the moments before the
// form exists and after it is gone.
const char* const builtInLines[MessageLine::Count] = {
    "Message.",
    "Printing waveform?",
    "Selected Comm Port\xef\xbc\x9a",
    "Could not find Comm Port.",
    "Are you sure to exit?",
    "Restart TQ-5 Print to activate new language.",
    "This Doppler not supported.",
    "Send version get command.",
    "COM Port disconnected.",
    "TQ-5 Print",
    "Printing error.",
    "TQ5 Print already started.",
    "Overwrite?",
    "Name:",
    "Date:",
    "Notes:",
};
} // namespace

TFrmResource::TFrmResource(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmResource>())
{
    ui->setupUi(this);
    setFixedSize(852, 411);
    MessageTable::SetSource(this);
}

TFrmResource::~TFrmResource()
{
    if (source == this)
        MessageTable::SetSource(nullptr);
}

QString TFrmResource::Line(int n) const
{
    if (n < 0 || n >= MessageLine::Count)
        return {};
    const QStringList lines = ui->MemoResource->toPlainText().split('\n');
    // A catalogue that lost a line must not shift or drop the others' meaning.
    return n < lines.size() ? lines.at(n) : QString::fromUtf8(builtInLines[n]);
}

QString MessageTable::Line(int n)
{
    if (source)
        return source->Line(n);
    if (n < 0 || n >= MessageLine::Count)
        return {};
    return QString::fromUtf8(builtInLines[n]);
}

void MessageTable::SetSource(const TFrmResource* form)
{
    source = form;
}
