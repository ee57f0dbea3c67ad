#pragma once

#include <QImage>
#include <QString>

// Writes the three labels of saved and printed copies into the band below the
// plot, or wipes them. The labels are passed in because they belong to the
// translated message table.
//
// Each text cell (top-left at (10,490), (160,490), (300,490), whatever the
// dot size) is painted white first, then the text is drawn in black when
// visible and in white when not, so writing and wiping in pairs leaves white
// cells behind. The font is the application's default typeface at 12 points
// of a 96-dpi canvas, 16 pixels, drawn without anti-aliasing so that every
// glyph pixel lies inside its cell and the wipe restores exactly.
// Labels beyond the image's edges are clipped.
//
// A text may carry a value after its label ("Name: MÜLLER, Jürgen"): a text
// that runs past the next one's place pushes it to the right, and what runs
// past the image's edge is cut with an ellipsis (the band below the plot
// holds one line). Bare labels sit exactly at their places.
void DrawAnnotationHeader(QImage& image, bool visible, const QString& name, const QString& date,
                          const QString& notes);
