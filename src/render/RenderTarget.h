#pragma once

#include <QString>

// Where the drawn recordings go, decided from OUT and the number of
// recordings before anything is read or written.
struct RenderTarget {
    enum Kind {
        Image,  // one recording to the file OUT, format by its extension
        Folder, // one PNG image per recording in the folder OUT
        Pdf,    // one page per recording in the PDF file OUT
        Invalid,
    };
    Kind kind = Invalid;
    // For Image: the save dialog's filter index of the format.
    int filterIndex = 0;
    // For Invalid: why OUT cannot take the recordings.
    QString error;
};

// A name ending in ".pdf" is a PDF; an existing folder, or a name ending in
// "/", is a folder; an image extension (RenderSuffixesText(), in any case)
// takes one recording; several recordings and a name without one of these
// extensions make a folder. Anything else is refused, so that OUT is never
// taken for something the user did not mean.
RenderTarget ChooseRenderTarget(const QString& output, int recordingCount);
