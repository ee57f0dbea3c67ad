/*
 * Builds the three labelled texts for saved and printed copies from a recording's annotation, each
 * label taken from the message table.
 */
#include "control/PaperLabels.h"

#include "shell/MessageTable.h"

namespace {
QString Labelled(int line, const QString& value)
{
    const QString label = MessageTable::Line(line);
    // An empty value gives the bare label, with no trailing space.
    return value.isEmpty() ? label : label + QLatin1Char(' ') + value;
}
} // namespace

PaperLabels LabelsFor(const RecordingAnnotation& values)
{
    return {Labelled(MessageLine::LabelName, values.Name), Labelled(MessageLine::LabelDate, values.Date),
            Labelled(MessageLine::LabelNotes, values.Notes)};
}
