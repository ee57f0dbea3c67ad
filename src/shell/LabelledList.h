#pragma once

class QComboBox;

// A drop-down list that screen readers name by its label, as they name
// every other control, with the entry it shows as its value. On Linux the
// toolkit names such a list by the entry it shows ("ENGLISH") and leaves the
// label to a relation; a reader that announces the name then says only the
// value, and nothing tells which list it is.
//
// The list's accessible name wins over the label when it has one. The list
// keeps its entries as its child, opens on a reader's press, and tells its
// changes as before (a change of value, which the bridge to AT-SPI passes on
// as a change of name and selection so that readers read the entry anew).
void NameListByItsLabel(QComboBox& list);
