#pragma once
// Shared pieces of the gift tests: a private folder, a Files that records
// every call and fails or stops where a test says, and a meadow whose save is
// a real file on disk.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gifts/Files.h"
#include "gifts/GiftMeadow.h"
#include "platform/DurableFile.h"
#include "simulation/Brood.h"
#include "simulation/World.h"
#include "TempFolder.h"

namespace pq::test {

namespace fs = std::filesystem;

using Folder = testsupport::TempFolder;

inline std::vector<uint8_t> bytesOf(const fs::path& file) {
    const std::string s = durable::read(file);
    return {s.begin(), s.end()};
}

inline void writeBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    durable::write(file, std::string(bytes.begin(), bytes.end()));
}

// A stand-in image: a few bytes and the gift file.
inline std::vector<uint8_t> imageFor(const std::vector<uint8_t>& giftFile) {
    std::vector<uint8_t> image(3 + giftFile.size(), 'I');
    std::copy(giftFile.begin(), giftFile.end(), image.begin() + 3);
    return image;
}

// Names each call by what it touches: "part" for a send's part file,
// "folder" for a folder, otherwise the file's name.
class RecordingFiles : public Files {
public:
    std::vector<std::string> calls;
    std::map<std::string, int> failures;  // call -> errno it fails with
    std::function<void(const std::string&)> before, after;

    int open(const std::string& path, int flags, mode_t mode) override {
        const std::string label = labelOf(path);
        if (refuse("open " + label)) return -1;
        const int fd = Files::open(path, flags, mode);
        if (fd >= 0) labels_[fd] = label;
        done("open " + label);
        return fd;
    }
    ssize_t write(int fd, const void* bytes, size_t size) override {
        if (refuse("write " + labels_[fd])) return -1;
        const ssize_t n = Files::write(fd, bytes, size);
        done("write " + labels_[fd]);
        return n;
    }
    int fsync(int fd) override {
        if (refuse("fsync " + labels_[fd])) return -1;
        const int r = Files::fsync(fd);
        done("fsync " + labels_[fd]);
        return r;
    }
    int close(int fd) override {
        const std::string label = labels_[fd];
        labels_.erase(fd);
        if (refuse("close " + label)) {
            Files::close(fd);
            return -1;
        }
        const int r = Files::close(fd);
        done("close " + label);
        return r;
    }
    int unlink(const std::string& path) override {
        if (refuse("unlink " + labelOf(path))) return -1;
        const int r = Files::unlink(path);
        done("unlink " + labelOf(path));
        return r;
    }
    int renameNoReplace(const std::string& from, const std::string& to) override {
        const std::string call = "rename " + labelOf(from) + " " + labelOf(to);
        if (refuse(call)) return -1;
        const int r = Files::renameNoReplace(from, to);
        const int error = errno;
        done(call);
        errno = error;
        return r;
    }

    // The calls that make a send durable, in order.
    std::vector<std::string> durability() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.starts_with("fsync") || c.starts_with("rename")) out.push_back(c);
        return out;
    }

private:
    std::map<int, std::string> labels_;

    static std::string labelOf(const std::string& path) {
        const std::string name = fs::path(path).filename().string();
        if (name.starts_with(".pq-") && name.ends_with(".part")) return "part";
        std::error_code ignored;
        if (name.empty() || fs::is_directory(fs::symlink_status(path, ignored))) return "folder";
        return name;
    }
    bool refuse(const std::string& call) {
        if (before) before(call);
        const auto f = failures.find(call);
        if (f == failures.end()) return false;
        calls.push_back(call + " failed");
        errno = f->second;
        return true;
    }
    void done(const std::string& call) {
        const int error = errno;
        calls.push_back(call);
        if (after) after(call);
        errno = error;
    }
};

// A 1000 by 600 meadow with a living adult hero dragon, a complete nest on a
// rock ledge and an egg in it; saved to a real file.
class Meadow : public GiftMeadow {
public:
    std::shared_ptr<World> w;
    fs::path saveFile;
    int saves = 0;
    std::set<int> failingSaves;  // which saves (1, 2, ...) fail
    bool refuseEgg = false;
    std::function<void(int)> beforeSave, afterSave;

    explicit Meadow(fs::path save) : saveFile(std::move(save)) {
        w = std::make_shared<World>(1000, 600, 7, false);
        w->growthMeals.reset();
        auto rock = std::make_shared<Ledge>(++w->count, 300, 700, 200, true, std::vector<double>(8, 1.0),
                                            std::vector<double>(8, 1.0));
        w->ledges.push_back(rock);
        auto hero = std::make_shared<Animal>();
        hero->id = ++w->count;
        hero->species = Species::dragon;
        hero->x = 500;
        hero->y = 200;
        hero->landed = rock->id;
        hero->hero = true;
        w->animals.push_back(hero);
        w->brood = Brood::init();
        w->brood->nest = std::make_shared<Nest>(500, 200, 4, 3, rock->id);
        w->brood->egg = std::make_shared<Egg>(500, w->brood->nest->seat(), 0, std::nullopt, Egg::Place::nest);
        w->brood->firstMeal = true;
        w->brood->laidGeneration = 1;
    }
    // The next start: the world as the save file holds it.
    static std::unique_ptr<Meadow> load(const fs::path& save) {
        auto m = std::make_unique<Meadow>(save);
        m->w = World::decode(Json::parse(durable::read(save)));
        return m;
    }

    World& world() override { return *w; }
    bool giveEgg() override { return !refuseEgg && w->giveEgg(); }
    void persist() override {
        const int n = ++saves;
        if (beforeSave) beforeSave(n);
        if (failingSaves.contains(n)) throw std::runtime_error("the save failed");
        durable::write(saveFile, w->encode().dump());
        if (afterSave) afterSave(n);
    }

    bool hasEgg() const { return w->brood && w->brood->egg; }
};

}  // namespace pq::test
