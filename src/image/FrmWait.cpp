#include "image/FrmWait.h"

#include "ui_FrmWait.h"

#include <QGuiApplication>
#include <QScreen>

TFrmWait::TFrmWait(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TFrmWait>())
{
    ui->setupUi(this);
    // A title but no title-bar buttons: the box goes away only when the
    // recording has been drawn.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(394, 115);
    setModal(false);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(21);
    ui->LabelWait->setFont(font);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFrmWait::~TFrmWait() = default;
