// pq-seal FOLDER FILE...: seals these files of an installed application folder
// in its share/pebblequill/MANIFEST, replacing an older seal.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "gifts/Manifest.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pq-seal FOLDER FILE...\n");
        return 2;
    }
    try {
        pq::Manifest::seal(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pq-seal: %s\n", e.what());
        return 1;
    }
    return 0;
}
