#pragma once

#include "NamedRows.h"
#include "image/RecordingFile.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

// Recording files as they come damaged: each refused with its first fault.
// The reader's, the window's and the renderer's tests share the table.
namespace DamagedRecordings {
// A whole recording (the Doppler test picture) as the save writes it.
QByteArray Whole();

struct Row {
    std::string name;
    std::function<QByteArray()> bytes;
    RecordingFault fault;
    int line;          // where the fault is named
    const char* words; // part of the English text that names it
    TQ5_ROW_PRINTS_ITS_NAME(Row)
};
std::vector<Row> Rows();
} // namespace DamagedRecordings
