#pragma once

#include <QString>

// Applies the program's own look, "Sky", to the whole application. A look
// that cannot be applied only warns: start-up goes on with the default one.
bool ApplyVisualStyle(const QString& name = QStringLiteral("Sky"));
