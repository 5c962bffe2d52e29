#pragma once
// The studio's world as start-up makes it: a 1024 by 456 stage, the studio's
// seed, the starting herd, and its editor.
#include <QApplication>
#include <memory>

#include "simulation/Editor.h"
#include "simulation/World.h"
#include "studio/Modes.h"
#include "TestApplication.h"

namespace studio {

struct Stage {
    explicit Stage(double width = 1024, double height = 456)
        : world(std::make_shared<pq::World>(width, height, pq::studioSeed, true)),
          editor(std::make_shared<pq::Editor>(world)) {}

    std::shared_ptr<pq::World> world;
    std::shared_ptr<pq::Editor> editor;
};

// Widgets need an application; offscreen is enough.
inline void ensureApplication() {
    testsupport::ensureApplication();
}

}  // namespace studio
