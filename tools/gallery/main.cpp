// Renders the contact sheets to PNG files for review by eye:
//   gallery <folder> [sheet...]
// Add a sheet as one file defining its function, and one line in the list.
#include <QDir>
#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstring>

namespace pq::gallery {
// Declared by hand in place of a header, so a name here must match its definition or the link
// fails.
QImage heroSheet();
QImage moodSheet();
QImage terrainSheet();
QImage spriteSheet();
QImage meadowSheet();
QImage broodSheet();
QImage glyphSheet();
QImage guideSheet();
QImage cardSheet();
QImage talentSheet();
QImage transformationSheet();
QImage toolbarSheet();
QImage previewSheet();
QImage captionSheet();
QImage sparkSheet();
QImage transitionSheet();
}  // namespace pq::gallery

namespace {

// The name serves both as the command-line word and as the file name, so it must be unique or a
// later sheet overwrites an earlier PNG.
struct Sheet {
    const char* name;
    QImage (*render)();
};

const Sheet sheets[] = {
    {"hero", pq::gallery::heroSheet},
    {"moods", pq::gallery::moodSheet},
    {"terrain", pq::gallery::terrainSheet},
    {"sprites", pq::gallery::spriteSheet},
    {"meadow", pq::gallery::meadowSheet},
    {"brood", pq::gallery::broodSheet},
    {"glyphs", pq::gallery::glyphSheet},
    {"guide", pq::gallery::guideSheet},
    {"card", pq::gallery::cardSheet},
    {"talents", pq::gallery::talentSheet},
    {"transformation", pq::gallery::transformationSheet},
    {"toolbar", pq::gallery::toolbarSheet},
    {"preview", pq::gallery::previewSheet},
    {"captions", pq::gallery::captionSheet},
    {"sparks", pq::gallery::sparkSheet},
    {"transition", pq::gallery::transitionSheet},
};

// With the folder alone argc is 2 and every sheet is wanted. Otherwise names count from argv[2]
// and must match exactly, case included: "gallery out hero card" picks two sheets.
bool wanted(const char* name, int argc, char** argv) {
    if (argc <= 2) return true;
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gallery <folder> [sheet...]\n");
        return 2;
    }
    // Qt also removes its own options, such as -platform, from argc and argv here, so the folder
    // and sheet names are read afterwards.
    QApplication app(argc, argv);  // the help pages are widgets
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Missing parent folders are made too, and a folder that already exists counts as success.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "gallery: cannot make the folder %s\n", argv[1]);
        return 1;
    }
    int failed = 0;
    // Sheets come out in table order, whatever the order on the command line.
    for (const Sheet& sheet : sheets) {
        if (!wanted(sheet.name, argc, argv)) continue;
        const QString path = QDir(folder).filePath(QString::fromLatin1(sheet.name) + ".png");
        // The .png suffix of the path selects the image format.
        if (sheet.render().save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
            // A failed write is counted and the remaining sheets are still rendered; one failure
            // makes the exit code 1.
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
