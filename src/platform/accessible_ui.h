#pragma once

// What screen readers are told about the controls whose standard description on this
// desktop misses their name: a drop-down box is announced by its label, not by the item
// it shows, and a column header that stands above a list is a row of named columns,
// not an empty area.

namespace navilot::accessible {

// Makes the program's drop-down boxes and column headers describe themselves so.
// Needs the application object; a second call does nothing.
void describeNamedControls();

}  // namespace navilot::accessible
