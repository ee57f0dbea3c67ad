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
#include <QMutex>
#include <QPrinter>
#include <QSet>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>

namespace {
// From this many recordings on, a line per recording tells how far the run is.
constexpr int kProgressFrom = 10;
// The finished PDF is copied into place in pieces of this size.
constexpr qsizetype kCopyBlock = 256 * 1024;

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
    // Messages may come from several drawings at once; each line stays whole.
    void Error(const QString& text)
    {
        const QMutexLocker lock(&report_);
        errors_ << "tq5print-render: " << text << Qt::endl;
        failed_ = true;
    }

    void Progress(const QString& path)
    {
        const QMutexLocker lock(&report_);
        const qsizetype total = request_.recordings.size();
        ++done_;
        if (total >= kProgressFrom)
            errors_ << "tq5print-render: " << done_ << "/" << total << " " << path << Qt::endl;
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
    QImage SavedImage(const QStringList& lines) const
    {
        QImage image;
        DrawRecordingLines(image, lines, request_.dotSize, request_.reverseBW);
        DrawAnnotationHeader(image, true, labels_.name, labels_.date, labels_.notes);
        return image;
    }

    // The 24-bit copy with the labels, as the window prints it.
    QImage PrintCopy(const QStringList& lines) const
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

    // One recording of a folder run: where its image goes, or why it has none.
    struct FolderItem {
        QString recording;
        QString image;
        QString refusal;
    };

    void RenderFolder()
    {
        const QDir folder(request_.output);
        if (!QDir().mkpath(folder.path())) {
            Error(request_.output + QStringLiteral(": the folder cannot be made"));
            return;
        }
        // The names are settled in the order given, before any drawing, so the
        // first of two recordings that would share an image keeps it.
        QList<FolderItem> items;
        QHash<QString, QString> taken; // image name -> the recording drawn there
        const QString extension = FilterExtension(ImageFilter::Png);
        for (const QString& path : request_.recordings) {
            const QFileInfo info(path);
            const QString base =
                info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
            const QString image = folder.filePath(base + extension);
            if (taken.contains(image)) {
                items.append({path, QString(),
                              path + QStringLiteral(": its image ") + image +
                                  QStringLiteral(" is already that of ") + taken.value(image)});
            } else {
                taken.insert(image, path);
                items.append({path, image, QString()});
            }
        }
        // Every recording is read, drawn and written on its own, so they are
        // spread over all cores; each holds only its own recording.
        QtConcurrent::blockingMap(items, [this](const FolderItem& item) {
            QStringList lines;
            if (!item.refusal.isEmpty())
                Error(item.refusal);
            else if (Load(item.recording, lines))
                Save(lines, item.image, ImageFilter::Png);
            Progress(item.recording);
        });
    }

    // Every recording is read and checked before the first page is drawn,
    // each bad one named; a PDF is written only when all are complete.
    bool AllComplete()
    {
        std::atomic<bool> complete = true;
        QtConcurrent::blockingMap(request_.recordings, [this, &complete](const QString& path) {
            QStringList lines;
            if (!Load(path, lines))
                complete = false;
        });
        return complete;
    }

    void RenderPdf()
    {
        const QString& pdf = request_.output;
        if (IsInput(pdf)) {
            Error(pdf + QStringLiteral(": is one of the recordings; it is not written over"));
            return;
        }
        if (!AllComplete()) {
            Error(pdf + QStringLiteral(": not written, as not every recording is complete"));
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
        // Each page's recording is read as the page is printed and let go
        // after it, so a PDF of any number of recordings needs the memory of one.
        int unreadPage = -1;
        const auto copyOf = [&](int page) {
            const QString& path = request_.recordings[page];
            QStringList lines;
            if (!Load(path, lines)) {
                unreadPage = page;
                return QImage();
            }
            const QImage copy = PrintCopy(lines);
            Progress(path);
            return copy;
        };
        QString error;
        if (!PrintPages(printer, int(request_.recordings.size()), copyOf,
                        MessageTable::Line(MessageLine::JobTitle), &error)) {
            if (unreadPage < 0) {
                Error(pdf + QStringLiteral(": ") + error);
                return;
            }
            // Changed since the check.
            Error(pdf + QStringLiteral(": not written, as not every recording could be read"));
            return;
        }
        const auto copyPrinted = [&printed](QIODevice& device, QString* why) {
            QFile file(printed.fileName());
            if (!file.open(QIODevice::ReadOnly)) {
                ImageRows::SetError(why, file.errorString());
                return false;
            }
            // In pieces: the PDF grows with the number of pages.
            QByteArray block(kCopyBlock, Qt::Uninitialized);
            for (;;) {
                const qint64 read = file.read(block.data(), block.size());
                if (read < 0) {
                    ImageRows::SetError(why, file.errorString());
                    return false;
                }
                if (read == 0)
                    return true;
                if (!ImageRows::WriteAll(device, block.constData(), read, why))
                    return false;
            }
        };
        if (!ReplaceFileContent(pdf, copyPrinted, &error))
            Error(pdf + QStringLiteral(": ") + error);
    }

    const RenderRequest& request_;
    QTextStream& errors_;
    const Labels labels_;
    QSet<QString> inputs_;
    QMutex report_;
    int done_ = 0;
    bool failed_ = false;
};
} // namespace

int RunRender(const RenderRequest& request, QTextStream& errors)
{
    return Renderer(request, errors).Run();
}
