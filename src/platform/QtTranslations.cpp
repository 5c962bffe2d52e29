/*
 * Loads Qt's catalogue and hands the installed translator to the caller, who must keep it, because
 * destroying a QTranslator removes it from the application.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstdio>

namespace pq {

namespace {

// Debian's qt6-translations-l10n.
constexpr const char* catalogue = "qtbase_zh_CN";

}  // namespace

std::unique_ptr<QTranslator> translateQt() {
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The game speaks Chinese whatever the system's language.
    if (!translator->load(catalogue, folder) || !QCoreApplication::installTranslator(translator.get())) {
        std::fprintf(stderr, "pebblequill: Qt's Chinese texts (%s.qm in %s) are missing, so Qt's own dialogs speak English; "
                             "install qt6-translations-l10n\n",
                     catalogue, folder.toLocal8Bit().constData());
        return nullptr;
    }
    return translator;
}

}  // namespace pq
