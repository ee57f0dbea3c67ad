#pragma once

#include "RenderRequest.h"

#include <QTextStream>

// Draws the request's recordings as the program's saved images (same
// decoding, palette and labels) and writes them where the target chosen from
// OUT says. Every recording is read and checked before anything of it is
// written, a failed recording leaves nothing under its name, and no output
// ever replaces one of the recordings. For a PDF every recording is checked
// before the first page is drawn, and the PDF is written only when all are
// complete recordings. Failures and, for many recordings, a progress
// line per recording go to errors. Returns a RenderExit status: Done when
// everything was written, Usage when OUT cannot take the recordings.
int RunRender(const RenderRequest& request, QTextStream& errors);
