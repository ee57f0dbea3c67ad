#pragma once

#include <QString>

// The values the annotation header gives the shown recording once it was
// sent to the archive for a patient; empty values leave bare labels.
struct RecordingAnnotation {
    QString Name;  // "MÜLLER, Jürgen"
    QString Date;  // the recording's date, as the language writes dates
    QString Notes; // the note sent with it
};

// The three texts of saved and printed copies: message table lines 13, 14
// and 15 ("Name:", "Date:", "Notes:"), each followed by its value if any.
struct PaperLabels {
    QString Name;
    QString Date;
    QString Notes;
};
PaperLabels LabelsFor(const RecordingAnnotation& values);
