#pragma once

class QWidget;

// Gives a widget the role screen readers are to meet it in, where the
// toolkit's own says something else than what the widget is to the user.
namespace AccessibleRole {

// A panel drawn as a frame that holds controls. The toolkit gives every
// frame the role of a window's border, which reaches readers as a window
// ("frame"); a reader then takes the panel for a window that is not active
// and drops every focus change inside it, so the controls on it are never
// announced. A panel is a grouping, as the titled panels are.
void Panel(QWidget& panel);

// A top-level window made from a plain widget. The toolkit gives such a
// widget the role of a client area ("filler"), and tells readers nothing
// when it becomes the active window; as a window it is announced by its
// title when it comes forward.
void Window(QWidget& window);

} // namespace AccessibleRole
