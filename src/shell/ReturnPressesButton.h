#pragma once

class QWidget;

// Return and Enter press the focused push button of a window that is no
// dialog, as Space does. The toolkit's own way, auto-default buttons, makes
// the focused button the window's default one: screen readers are then
// given Enter as the button's key instead of its underlined letter, and the
// look marks it as the button Return presses in a box. The buttons are those
// the window holds when this is called.
void PressFocusedButtonOnReturn(QWidget& window);
