#pragma once

class QComboBox;

// A drop-down list that screen readers name by its label, as they name
// every other control, with the entry it shows as its value. On Linux the
// toolkit names such a list by the entry it shows ("ENGLISH") and leaves the
// label to a relation; a reader that announces the name then says only the
// value, and nothing tells which list it is.
//
// The list's accessible name wins over the label when it has one. The list
// keeps its entries as its child and opens on a reader's press. The entry
// shown is its value and its text: readers speak it with the name when the
// list takes the focus, and again as the user walks the closed list, where
// the toolkit's own change of value is not heard.
void NameListByItsLabel(QComboBox& list);
