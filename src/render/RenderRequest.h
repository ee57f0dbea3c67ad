#pragma once

#include <QString>
#include <QStringList>

// What the batch renderer was asked to do.
struct RenderRequest {
    QStringList recordings;
    QString output;
    // The program's default settings: PlotDotSize 2, Reverse B/W ticked.
    int dotSize = 2;
    bool reverseBW = true;
};

// The renderer's exit status.
namespace RenderExit {
constexpr int Done = 0;
// An input or an output failed; nothing was written for it.
constexpr int Failed = 1;
// The command line asks for something the renderer cannot do.
constexpr int Usage = 2;
} // namespace RenderExit

// How reading the command line ended.
enum class RequestParse {
    Render,     // request is filled in
    Answered,   // help or version asked for and printed
    UsageError, // message says what is wrong
};

// Reads tq5print-render's command line (arguments[0] is the program):
// [--dot-size N] [--reverse-bw | --no-reverse-bw] RECORDING... -o OUT. Help and version text go
// to message as well, for the caller to print.
RequestParse ParseRenderArguments(const QStringList& arguments, RenderRequest& request, QString& message);
