#include "RenderJob.h"

#include "RecordingSource.h"
#include "RenderTarget.h"
#include "image/AnnotationHeader.h"
#include "image/FileReplace.h"
#include "image/ImageFileSaver.h"
#include "image/ImageRows.h"
#include "image/PrintJob.h"
#include "image/RecordingDrawing.h"
#include "image/SaveRules.h"
#include "platform/RegularFile.h"
#include "shell/MessageTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPrinter>
#include <QSet>
#include <QTemporaryFile>

namespace {
// From this many recordings on, a line per recording tells how far the run is.
constexpr int kProgressFrom = 10;

struct Labels {
    QString name = MessageTable::Line(MessageLine::LabelName);
    QString date = MessageTable::Line(MessageLine::LabelDate);
    QString notes = MessageTable::Line(MessageLine::LabelNotes);
};

class Renderer {
public:
    Renderer(const RenderRequest& request, QTextStream& errors) : request_(request), errors_(errors)
    {
        for (const QString& path : request.recordings)
            inputs_.insert(QFileInfo(path).canonicalFilePath());
        inputs_.remove(QString());
    }

    int Run()
    {
        const RenderTarget target = ChooseRenderTarget(request_.output, int(request_.recordings.size()));
        // A device node, a FIFO or a socket under OUT is refused before any
        // work is done for it.
        std::string reason;
        if (target.kind != RenderTarget::Folder &&
            !RegularFile::MayWrite(QFile::encodeName(request_.output).toStdString(), reason)) {
            Error(request_.output + QStringLiteral(": ") + QString::fromLocal8Bit(reason));
            return RenderExit::Failed;
        }
        switch (target.kind) {
        case RenderTarget::Image:
            RenderImage(target.filterIndex);
            break;
        case RenderTarget::Folder:
            RenderFolder();
            break;
        case RenderTarget::Pdf:
            RenderPdf();
            break;
        case RenderTarget::Invalid:
            Error(target.error);
            return RenderExit::Usage;
        }
        return failed_ ? RenderExit::Failed : RenderExit::Done;
    }

private:
    void Error(const QString& text)
    {
        errors_ << "tq5print-render: " << text << Qt::endl;
        failed_ = true;
    }

    void Progress(int done, const QString& path)
    {
        const qsizetype total = request_.recordings.size();
        if (total >= kProgressFrom)
            errors_ << "tq5print-render: " << done << "/" << total << " " << path << Qt::endl;
    }

    bool Load(const QString& path, QStringList& lines)
    {
        QString error;
        if (LoadRecording(path, lines, &error))
            return true;
        Error(error);
        return false;
    }

    // Writing over a recording would lose it, whatever name it has.
    bool IsInput(const QString& path) const { return inputs_.contains(QFileInfo(path).canonicalFilePath()); }

    // The picture with the labels below it, as the window saves it.
    QImage SavedImage(const QStringList& lines)
    {
        QImage image;
        DrawRecordingLines(image, lines, request_.dotSize, request_.reverseBW);
        DrawAnnotationHeader(image, true, labels_.name, labels_.date, labels_.notes);
        return image;
    }

    // The 24-bit copy with the labels, as the window prints it.
    QImage PrintCopy(const QStringList& lines)
    {
        QImage image;
        DrawRecordingLines(image, lines, request_.dotSize, request_.reverseBW);
        return MakePrintCopy(image, labels_.name, labels_.date, labels_.notes);
    }

    void Save(const QStringList& lines, const QString& path, int filterIndex)
    {
        if (IsInput(path)) {
            Error(path + QStringLiteral(": is one of the recordings; it is not written over"));
            return;
        }
        const QImage image = SavedImage(lines);
        QString error;
        if (image.isNull())
            Error(path + QStringLiteral(": not enough memory for the image"));
        else if (!SaveImageFile(image, path, filterIndex, &error))
            Error(path + QStringLiteral(": ") + error);
    }

    void RenderImage(int filterIndex)
    {
        const QString& path = request_.recordings.first();
        QStringList lines;
        if (Load(path, lines))
            Save(lines, request_.output, filterIndex);
    }

    void RenderFolder()
    {
        const QDir folder(request_.output);
        if (!QDir().mkpath(folder.path())) {
            Error(request_.output + QStringLiteral(": the folder cannot be made"));
            return;
        }
        QHash<QString, QString> written; // image name -> the recording drawn there
        int done = 0;
        for (const QString& path : request_.recordings) {
            const QFileInfo info(path);
            const QString base =
                info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
            const QString image = folder.filePath(base + QStringLiteral(".png"));
            QStringList lines;
            if (written.contains(image))
                Error(path + QStringLiteral(": its image ") + image + QStringLiteral(" is already that of ") +
                      written.value(image));
            else if (Load(path, lines)) {
                written.insert(image, path);
                Save(lines, image, ImageFilter::Png);
            }
            Progress(++done, path);
        }
    }

    void RenderPdf()
    {
        const QString& pdf = request_.output;
        QList<QStringList> recordings;
        for (const QString& path : request_.recordings) {
            QStringList lines;
            if (Load(path, lines))
                recordings.append(lines);
        }
        if (failed_) {
            Error(pdf + QStringLiteral(": not written, as not every recording could be read"));
            return;
        }
        if (IsInput(pdf)) {
            Error(pdf + QStringLiteral(": is one of the recordings; it is not written over"));
            return;
        }
        // The printer writes a file of its own choosing; it goes in place
        // like every other output once it is complete.
        QTemporaryFile printed(QDir::tempPath() + QStringLiteral("/tq5print-render-XXXXXX.pdf"));
        if (!printed.open()) {
            Error(printed.fileName() + QStringLiteral(": ") + printed.errorString());
            return;
        }
        printed.close();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed.fileName());
        QString error;
        const auto copyOf = [&](int page) {
            const QImage copy = PrintCopy(recordings[page]);
            Progress(page + 1, request_.recordings[page]);
            return copy;
        };
        if (!PrintPages(printer, int(recordings.size()), copyOf, MessageTable::Line(MessageLine::JobTitle),
                        &error)) {
            Error(pdf + QStringLiteral(": ") + error);
            return;
        }
        const auto copyPrinted = [&printed](QIODevice& device, QString* why) {
            QFile file(printed.fileName());
            if (!file.open(QIODevice::ReadOnly)) {
                ImageRows::SetError(why, file.errorString());
                return false;
            }
            const QByteArray content = file.readAll();
            return ImageRows::WriteAll(device, content.constData(), content.size(), why);
        };
        if (!ReplaceFileContent(pdf, copyPrinted, &error))
            Error(pdf + QStringLiteral(": ") + error);
    }

    const RenderRequest& request_;
    QTextStream& errors_;
    const Labels labels_;
    QSet<QString> inputs_;
    bool failed_ = false;
};
} // namespace

int RunRender(const RenderRequest& request, QTextStream& errors)
{
    return Renderer(request, errors).Run();
}
