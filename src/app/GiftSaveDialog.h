#pragma once
// The save dialog a gift image is written through: its title, filter,
// suggested name, the note below it and the folder it opens in. The gift
// flow runs it; tests look at it without running it.
#include <QString>

class QFileDialog;

namespace pq {

// The player's Downloads folder where it exists, else the home folder
// (never the folder the program was started from).
QString giftSaveFolder();

// Sets up a dialog, which the caller runs, to save a gift under that name.
void setUpGiftSave(QFileDialog& dialog, const QString& name);

}  // namespace pq
