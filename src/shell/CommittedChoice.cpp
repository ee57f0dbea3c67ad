#include "shell/CommittedChoice.h"

#include <QComboBox>
#include <QKeyEvent>

CommittedChoice::CommittedChoice(QComboBox& list) : QObject(&list), list_(list)
{
    Reset();
    list_.installEventFilter(this);
    connect(&list_, &QComboBox::activated, this, [this] {
        if (!browsing_)
            Commit();
    });
}

void CommittedChoice::Reset()
{
    committed_ = list_.currentIndex();
}

void CommittedChoice::Commit()
{
    const int index = list_.currentIndex();
    if (index == committed_ || index < 0)
        return;
    committed_ = index;
    emit Committed(index);
}

bool CommittedChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &list_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Commit();
            return true;
        }
        const bool opensTheList =
            (key->modifiers() & Qt::AltModifier) && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up);
        if (!opensTheList && (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
            // Not a letter for the list: let the window's shortcuts have it.
            event->ignore();
            return true;
        }
        browsing_ = true;
        // The list handles the key now, inside this filter, and says
        // "activated" for every entry it walks to: none of them is a choice.
        const bool handled = list_.event(event);
        browsing_ = false;
        return handled;
    }
    case QEvent::Wheel: {
        browsing_ = true;
        const bool handled = list_.event(event);
        browsing_ = false;
        return handled;
    }
    case QEvent::FocusOut:
        // Leaving for the list's own popup is not leaving the list.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Commit();
        break;
    default:
        break;
    }
    return false;
}
