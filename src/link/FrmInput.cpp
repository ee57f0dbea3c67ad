/*
 * A port-name dialog. SetPort fills the edit box and remembers the name it was opened with. OK
 * calls OnPortChanged only when the text differs from that name and a handler is set, then closes.
 * Cancel only closes.
 */
#include "link/FrmInput.h"

#include "ui_FrmInput.h"

#include <QGuiApplication>
#include <QScreen>

TFrmInput::TFrmInput(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TFrmInput>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(604, 174);
    setModal(false);
    // Centers the fixed-size window in the primary screen's usable area; with no primary screen it
    // stays where Qt puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    connect(ui->OKButton, &QPushButton::clicked, this, &TFrmInput::OKButtonClick);
    connect(ui->CancelButton, &QPushButton::clicked, this, &TFrmInput::CancelButtonClick);
}

TFrmInput::~TFrmInput() = default;

void TFrmInput::SetPort(const QString& text)
{
    ui->CommEdit->setText(text);
    // Kept apart from the edit box so OK can tell whether the user changed it.
    InitialPort_ = text;
}

QString TFrmInput::Text() const
{
    return ui->CommEdit->text();
}
void TFrmInput::SetText(const QString& text)
{
    // Unlike SetPort, leaves the remembered name alone, so OK still compares against it.
    ui->CommEdit->setText(text);
}

void TFrmInput::OKButtonClick()
{
    const QString text = ui->CommEdit->text();
    // Exact comparison: "com5" for "COM5" is a change and reconnects.
    if (text != InitialPort_ && OnPortChanged)
        OnPortChanged(text);
    close();
}

void TFrmInput::CancelButtonClick()
{
    close();
}
