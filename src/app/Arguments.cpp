/*
 * Scans the argument list for the studio flag and for plain file names, without changing it.
 */
#include "app/Arguments.h"

#include <QFileInfo>

namespace pq {

namespace {
const QString studioFlag = "--studio";
}  // namespace

std::optional<QString> studioMode(const QStringList& args) {
    const qsizetype at = args.indexOf(studioFlag);
    if (at < 0 || at + 1 >= args.size()) return std::nullopt;
    return args[at + 1];
}

QStringList namedFiles(const QStringList& args) {
    QStringList files;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == studioFlag) {
            // Steps over the mode as well: "--studio card a.pquill" yields just a.pquill.
            ++i;
            continue;
        }
        if (!args[i].startsWith('-')) files << QFileInfo(args[i]).absoluteFilePath();
    }
    return files;
}

}  // namespace pq
