#pragma once

class QAccessibleEvent;
class QListWidget;

namespace civ {

// Makes a disabled one-row list (the points, the cost increment) read by
// screen readers as a named value: its accessible name, its row's text as
// the value, no list items to wade through. Call before the list is shown.
void MakeValueBox(QListWidget* list);

// Tells screen readers that the value box now shows `value`.
void AnnounceValue(QListWidget* list, int value);

// Qt drops accessibility updates while no screen reader listens; a test
// sees each announcement here first. Null: none.
using AnnouncementWatcher = void (*)(QAccessibleEvent* event);
void SetAnnouncementWatcher(AnnouncementWatcher watcher);

} // namespace civ
