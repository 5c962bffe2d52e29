// The entry point: the application object, the one Desktop and, on
// request, the studio beside it.
#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "app/Arguments.h"
#include "app/Desktop.h"
#include "app/SaveFile.h"
#include "platform/Instance.h"
#include "platform/QtTranslations.h"
#include "platform/QuitSignals.h"
#include "platform/X11.h"
#include "studio/Studio.h"

int main(int argc, char** argv) {
    pq::preferX11();
    if (!pq::displayReachable()) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "pebblequill: cannot open the X display %s; start it from an X11 desktop session\n",
                     display && *display ? display : "(DISPLAY is not set)");
        return 1;
    }
    // Qt takes its own options (-reverse, -geometry, ...) out of argv: the mode
    // after --studio is read from a copy made before it does.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QApplication application(argc, argv);
    const std::unique_ptr<QTranslator> qtTexts = pq::translateQt();
    QApplication::setApplicationName("Pebblequill");
    QApplication::setDesktopFileName("local.pebblequill.meadow");
    QApplication::setQuitOnLastWindowClosed(false);

    // Files are named among the arguments Qt left, so an option's value is none.
    const QStringList files = pq::namedFiles(QApplication::arguments());
    // Studio runs stand beside a running meadow and beside each other.
    pq::Instance instance(pq::SaveFile::location().parent_path());
    if (!pq::studioMode(args)) {
        const pq::Instance::Claim claimed = instance.claim(files);
        if (claimed == pq::Instance::Claim::handedOver) return 0;
        if (claimed == pq::Instance::Claim::refused) return 1;
    }

    pq::Desktop desktop(args, [](const std::string& mode, const QRectF& frame) {
        return std::make_unique<pq::Studio>(mode, frame);
    });
    QObject::connect(&instance, &pq::Instance::reopen, &desktop, [&desktop] { desktop.reopen(); });
    QObject::connect(&instance, &pq::Instance::open, &desktop, [&desktop](const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
        desktop.open(urls);
    });
    pq::QuitSignals quitting;
    // Qt ignores a quit before the main loop runs, as during the start-up
    // warning: end that dialog's loop and quit once the main loop runs.
    bool running = false;
    bool quitLater = false;
    QObject::connect(&quitting, &pq::QuitSignals::quit, &application, [&running, &quitLater] {
        if (running) return QApplication::quit();
        quitLater = true;
        QApplication::exit(0);
    });
    QObject::connect(&application, &QApplication::aboutToQuit, &desktop, &pq::Desktop::willTerminate);

    QList<QUrl> opened;
    for (const QString& file : files) opened << QUrl::fromLocalFile(file);
    desktop.open(opened);  // before start-up: remembered, claimed when it finishes
    if (!desktop.start()) return 1;
    running = true;
    if (quitLater) QTimer::singleShot(0, &application, &QApplication::quit);
    application.exec();
    return 0;
}
