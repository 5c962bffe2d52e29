#pragma once
// Qt's own Chinese texts (file dialogs, standard buttons, context menus of
// text fields), so that the widgets Qt draws for us speak like the game.
// Called once by the program after the application object exists.
#include <QTranslator>

#include <memory>

namespace pq {

// Qt's Chinese catalogue, installed into the application for as long as
// the translator lives; none, and a note on standard error, when the
// catalogue is not installed (Qt's texts then stay English).
std::unique_ptr<QTranslator> translateQt();

}  // namespace pq
