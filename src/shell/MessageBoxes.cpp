#include "shell/MessageBoxes.h"

#include "shell/MessageTable.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

namespace {
MessageBoxes::Responder responder;

bool Show(MessageBoxes::Kind kind, const QString& text)
{
    const QString caption = MessageTable::Line(MessageLine::Caption);
    // Whole-program checks and support staff can see which boxes were shown.
    const QString log = qEnvironmentVariable("TQ5PRINT_MESSAGE_LOG");
    // The log line is written before the responder is asked, so boxes that tests answer are logged
    // too; newlines become spaces, so each box is one tab-separated line.
    if (!log.isEmpty()) {
        QFile file(log);
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write((caption + '\t' + QString(text).replace('\n', ' ') + '\n').toUtf8());
    }
    if (responder)
        return responder(kind, text, caption);
    QMessageBox box(
        kind == MessageBoxes::Kind::Question ? QMessageBox::Question : QMessageBox::Information, caption,
        text, kind == MessageBoxes::Kind::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        QApplication::activeWindow());
    if (kind == MessageBoxes::Kind::Question)
        box.setDefaultButton(QMessageBox::Yes); // the first button, as everywhere on the desktop
    // A notice offers only OK and so always yields false; a question yields true only for Yes and
    // false for any other answer.
    return box.exec() == QMessageBox::Yes;
}
} // namespace

void MessageBoxes::Notice(int line)
{
    Show(Kind::Notice, MessageTable::Line(line));
}
void MessageBoxes::NoticeText(const QString& text)
{
    Show(Kind::Notice, text);
}
bool MessageBoxes::Ask(int line)
{
    return Show(Kind::Question, MessageTable::Line(line));
}
bool MessageBoxes::AskText(const QString& text)
{
    return Show(Kind::Question, text);
}
void MessageBoxes::SetResponder(Responder r)
{
    responder = std::move(r);
}
