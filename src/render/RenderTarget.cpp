#include "RenderTarget.h"

#include "image/SaveRules.h"

#include <QFileInfo>

namespace {
int FilterIndexOfSuffix(const QString& suffix)
{
    if (suffix == QLatin1String("png"))
        return ImageFilter::Png;
    if (suffix == QLatin1String("bmp"))
        return ImageFilter::Bmp;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return ImageFilter::Jpeg;
    return 0;
}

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
    if (info.isDir() || output.endsWith(QLatin1Char('/'))) {
        target.kind = RenderTarget::Folder;
        return target;
    }
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("pdf")) {
        target.kind = RenderTarget::Pdf;
        return target;
    }
    if (const int index = FilterIndexOfSuffix(suffix)) {
        if (recordingCount > 1)
            return Refused(output + QStringLiteral(": several recordings go to a folder or a .pdf file, "
                                                   "not to one image"));
        target.kind = RenderTarget::Image;
        target.filterIndex = index;
        return target;
    }
    if (recordingCount > 1) {
        target.kind = RenderTarget::Folder;
        return target;
    }
    return Refused(output + QStringLiteral(": the format cannot be told from the name; end it in .png, .bmp, "
                                           ".jpg, .jpeg or .pdf, or name a folder"));
}
