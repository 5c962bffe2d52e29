#pragma once
// Showing a file in the desktop's file manager. Called by the gift dialogs.
#include <QUrl>

namespace pq {

// Asks the file manager to show the file selected (org.freedesktop.FileManager1
// over the session bus); without one, opens the file's folder. Takes a file
// URL, never a command line.
void revealFile(const QUrl& file);

}  // namespace pq
