#pragma once

#include <QString>

// Applies the program's own look, "Sky", to the whole application. A look
// that cannot be applied only warns: start-up goes on with the default one.
// Whatever the look, every box and dialog shows the keyboard focus from the
// moment it opens, and the button Return presses is marked.
bool ApplyVisualStyle(const QString& name = QStringLiteral("Sky"));
