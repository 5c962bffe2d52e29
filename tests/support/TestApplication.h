#pragma once
// The one Qt application a test or benchmark program needs, started on first
// use: a QApplication where widgets are linked, else a QGuiApplication; on
// the offscreen platform unless one is chosen.
#if __has_include(<QApplication>)
#include <QApplication>
#else
#include <QGuiApplication>
#endif

namespace testsupport {

#if __has_include(<QApplication>)
using Application = QApplication;
#else
using Application = QGuiApplication;
#endif

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new Application(argc, argv);
}

}  // namespace testsupport
