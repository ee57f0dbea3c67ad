#pragma once

#include "shell/MessageBoxes.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Stands in for the user at every message box: records what was shown and
// answers questions from a queue (No once the queue is empty).
class MessageBoxRecorder {
public:
    struct Box {
        MessageBoxes::Kind kind;
        QString text;
        QString caption;
    };

    MessageBoxRecorder() { Install(); }
    ~MessageBoxRecorder() { MessageBoxes::SetResponder(nullptr); }

    // Stands in for the user again after a check let the real boxes show.
    void Install()
    {
        MessageBoxes::SetResponder(
            [this](MessageBoxes::Kind kind, const QString& text, const QString& caption) {
                boxes.push_back({kind, text, caption});
                if (onBox) {
                    const Box shown = boxes.back(); // boxes may grow meanwhile
                    onBox(shown);
                }
                if (kind != MessageBoxes::Kind::Question || answers.empty())
                    return false;
                const bool yes = answers.front();
                answers.pop_front();
                return yes;
            });
    }

    void AnswerNext(bool yes) { answers.push_back(yes); }
    QStringList Texts() const
    {
        QStringList texts;
        for (const Box& box : boxes)
            texts << box.text;
        return texts;
    }
    int CountOf(const QString& text) const { return static_cast<int>(Texts().count(text)); }

    std::vector<Box> boxes;
    std::deque<bool> answers;
    // Runs while the box is up, as whatever the user does before answering.
    std::function<void(const Box&)> onBox;
};
