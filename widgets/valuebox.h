#pragma once

class QAccessibleEvent;
class QListWidget;
class QWidget;

namespace civ {

// Makes a disabled one-row list (the points, the cost increment) read by
// screen readers as a named value: its accessible name, its row's text as
// the value, no list items to wade through. Call before the list is shown.
void MakeValueBox(QListWidget* list);

// Qt shows no tooltip over a disabled control; over these two the window
// shows theirs, as they are disabled only so no one selects in them.
void ShowValueBoxToolTips(QWidget* window);

// Tells screen readers that the value box now shows `value`.
void AnnounceValue(QListWidget* list, int value);

// Qt drops accessibility updates while no screen reader listens; a test
// sees each announcement here first. Null: none.
using AnnouncementWatcher = void (*)(QAccessibleEvent* event);
void SetAnnouncementWatcher(AnnouncementWatcher watcher);

} // namespace civ
