#include "image/FrmWait.h"

#include "image/ProgressLine.h"
#include "ui_FrmWait.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {
constexpr int kClientWidth = 394;
constexpr int kClientHeight = 115;
constexpr int kBorder = 1;
// As high as a common window manager's title bar, or the caption's font
// needs if that is more.
constexpr int kMinCaptionHeight = 20;
constexpr int kCaptionPadding = 6;

QFont CaptionFont(const QFont& base)
{
    QFont font = base;
    font.setBold(true);
    return font;
}
} // namespace

TFrmWait::TFrmWait(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TFrmWait>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(false);
    captionHeight_ =
        std::max(kMinCaptionHeight, QFontMetrics(CaptionFont(font())).height() + kCaptionPadding);
    setFixedSize(kClientWidth + 2 * kBorder, kClientHeight + captionHeight_ + 2 * kBorder);
    // The form places the text in the client area; the client area now
    // starts below the caption strip.
    for (QWidget* label : {static_cast<QWidget*>(ui->LabelWait), static_cast<QWidget*>(ui->LabelProgress)})
        label->move(label->pos() + ClientArea().topLeft());
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(21);
    ui->LabelWait->setFont(font);
    font.setPixelSize(13);
    ui->LabelProgress->setFont(font);
    ProgressLine::Expose(*ui->LabelProgress);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFrmWait::~TFrmWait() = default;

QRect TFrmWait::ClientArea() const
{
    return QRect(kBorder, kBorder + captionHeight_, kClientWidth, kClientHeight);
}

QRect TFrmWait::CaptionArea() const
{
    return QRect(kBorder, kBorder, kClientWidth, captionHeight_);
}

void TFrmWait::ShowProgress(int rowsReceived, int rowsTotal, int secondsLeft, bool tellReaders)
{
    const QString text =
        tr("%1 of %2 rows, %3 s left")
            .arg(QString::number(rowsReceived), QString::number(rowsTotal), QString::number(secondsLeft));
    ui->LabelProgress->setText(text);
    ProgressLine::SetValue(*ui->LabelProgress, rowsReceived, rowsTotal, tellReaders);
    // Whole-program checks follow the read through this log.
    const QString log = qEnvironmentVariable("TQ5PRINT_PROGRESS_LOG");
    if (!log.isEmpty()) {
        QFile file(log);
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write((text + '\n').toUtf8());
    }
}

QString TFrmWait::ProgressText() const
{
    return ui->LabelProgress->text();
}

void TFrmWait::reject() {}

void TFrmWait::closeEvent(QCloseEvent* event)
{
    // A spontaneous close comes from the window system on the user's behalf;
    // the box goes away only when the program hides or closes it.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

void TFrmWait::changeEvent(QEvent* event)
{
    // The caption strip shows the title, which a language change replaces.
    if (event->type() == QEvent::WindowTitleChange)
        update(CaptionArea());
    QDialog::changeEvent(event);
}

void TFrmWait::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && CaptionArea().contains(event->position().toPoint()) &&
        windowHandle() && windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void TFrmWait::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(CaptionArea(), colours.color(QPalette::Active, QPalette::Highlight));
    painter.setPen(colours.color(QPalette::Active, QPalette::HighlightedText));
    painter.setFont(CaptionFont(font()));
    painter.drawText(CaptionArea().adjusted(kCaptionPadding, 0, -kCaptionPadding, 0),
                     Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, windowTitle());
    painter.setPen(colours.color(QPalette::Active, QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
