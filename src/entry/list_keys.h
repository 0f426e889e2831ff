#pragma once
// Keys in the list in use. Nothing is highlighted when a list opens; the
// first arrow key then highlights the first entry (not the second), and
// Enter with nothing highlighted takes the first entry, so that a list can
// be worked with the keyboard alone.
namespace velda {

// The entry highlighted after an arrow key (step -1 up, +1 down) in a list
// of count entries; -1 when the list is empty.
int highlightAfterStep(int highlighted, int count, int step);

// The entry Enter takes: the highlighted one, else the first; -1 when the
// list is empty.
int entryTakenByEnter(int highlighted, int count);

}  // namespace velda
