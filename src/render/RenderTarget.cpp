/*
 * Decides from the name OUT and the recording count alone whether the drawn recordings become one
 * image, a folder of images or a PDF. Each refusal goes through Refused, which fills in only the
 * reason and leaves the kind Invalid.
 */
#include "RenderTarget.h"

#include "image/SaveFormats.h"

#include <QFileInfo>

namespace {
RenderTarget Refused(const QString& why)
{
    RenderTarget target;
    target.error = why;
    return target;
}
} // namespace

RenderTarget ChooseRenderTarget(const QString& output, int recordingCount)
{
    const QFileInfo info(output);
    RenderTarget target;
    // The folder test comes first, so an existing folder named "a.pdf" is taken as a folder.
    if (info.isDir() || output.endsWith(QLatin1Char('/'))) {
        target.kind = RenderTarget::Folder;
        return target;
    }
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("pdf")) {
        target.kind = RenderTarget::Pdf;
        return target;
    }
    // A zero index means the suffix names no image format.
    if (const int index = RenderFilterIndexOfSuffix(suffix)) {
        if (recordingCount > 1)
            return Refused(output + QStringLiteral(": several recordings go to a folder or a .pdf file, "
                                                   "not to one image"));
        target.kind = RenderTarget::Image;
        target.filterIndex = index;
        return target;
    }
    // Example: "out" with three recordings becomes a folder; with one recording it falls through
    // to the refusal below.
    if (recordingCount > 1) {
        target.kind = RenderTarget::Folder;
        return target;
    }
    return Refused(output + QStringLiteral(": the format cannot be told from the name; end it in %1 or .pdf, "
                                           "or name a folder")
                                .arg(RenderSuffixesText()));
}
