#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every message box of the program: the text from one message table line
// (or a text built from one), the caption from line 0, OK for notices and
// Yes/No for questions, where only Yes consents.
namespace MessageBoxes {

enum class Kind { Notice, Question };

void Notice(int line);
void NoticeText(const QString& text);
bool Ask(int line);
bool AskText(const QString& text);

// Tests answer the boxes instead of a user: the responder sees what would be
// shown and returns true for Yes (ignored for notices).
using Responder = std::function<bool(Kind kind, const QString& text, const QString& caption)>;
void SetResponder(Responder responder);

} // namespace MessageBoxes
