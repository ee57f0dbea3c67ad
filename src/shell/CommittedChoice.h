#pragma once

#include <QObject>

class QComboBox;

// Follows a drop-down list and reports a choice only once the user commits
// it: a pick from the opened list, Enter, or leaving the list after changing
// it. Walking the closed list with the arrow keys, the wheel or typed letters
// only browses, and a key with Alt or Ctrl held is a shortcut of the window,
// never a letter to search the list for.
class CommittedChoice : public QObject {
    Q_OBJECT
public:
    // Follows `list`, whose current entry counts as committed now.
    explicit CommittedChoice(QComboBox& list);
    // The list was set by the program (from the settings): nothing to commit.
    void Reset();

signals:
    void Committed(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Commit();

    QComboBox& list_;
    int committed_ = -1;
    // A key or the wheel is being handled on the closed list.
    bool browsing_ = false;
};
