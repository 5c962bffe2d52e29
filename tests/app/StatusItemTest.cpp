/*
 * Drives a StatusItem against a fake shell: renaming the dragon hero, the menu's entries, the quit
 * key and the drawn badge. The fixture swaps the name dialog for a queue of typed answers, so
 * rename runs without waiting for a user, and each question lands in asked. FakeShell records the
 * stores, modal switches and transforms that result, and the tests read those records.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>

#include <deque>

#include "TestApplication.h"
#include "app/Shell.h"
#include "app/StatusItem.h"
#include "scene/Scene.h"

namespace {

using pq::StatusItem;

void ensureApplication() { testsupport::ensureApplication(); }

// Just enough shell for the menu: the world, the modal flag and the saves.
class FakeShell : public pq::Shell {
public:
    explicit FakeShell(pq::WorldPtr world) : world_(std::move(world)) {}
    pq::World* world() const override { return world_.get(); }
    pq::WorldPtr sharedWorld() const override { return world_; }
    pq::Scene* scene() const override { return nullptr; }
    pq::Editor* editor() const override { return nullptr; }
    const pq::MeadowWindow* panel() const override { return nullptr; }
    pq::Sprites* sprites() const override { return nullptr; }
    QRectF frame() const override { return {}; }
    QPointF pointer() const override { return {}; }
    bool editing() const override { return false; }
    bool fullFrame() const override { return true; }
    double uptime() const override { return 0; }
    void down(QPointF, bool) override {}
    void drag(QPointF) override {}
    void up(QPointF) override {}
    bool key(const QKeyEvent&) override { return false; }
    void restage(pq::WorldPtr) override {}
    void closeRequested() override {}
    void setEditingFlag() override {}
    void raisePanel() override {}
    bool modal() const override { return modal_; }
    // Keeps the whole series of switches, so a test can demand exactly one on followed by one off.
    void setModal(bool on) override {
        modal_ = on;
        modalChanges.push_back(on);
    }
    void store() override {
        ++stores;
        // Copies the name at the moment of storing, which shows that the world was already renamed
        // by then and not just afterwards.
        storedName = world_->lineage;
    }
    void showProfile(std::weak_ptr<pq::HeroDisplay>) override {}
    bool transform(int64_t id) override {
        transformed.push_back(id);
        return true;
    }

    int stores = 0;
    std::optional<std::string> storedName;
    std::vector<bool> modalChanges;
    std::vector<int64_t> transformed;

private:
    pq::WorldPtr world_;
    bool modal_ = false;
};

// Made before the widgets that need it.
struct Application {
    Application() { ensureApplication(); }
};

// Members are built in the order they are declared: the application first, then the world, the
// shell on it and the item on both. Moving one of them up would hand it something not yet built.
struct Status : ::testing::Test {
    Status() {
        // rename applies to a hero that is a dragon, so the world gets one.
        world->add(pq::Species::dragon, 300, *world->ground(), true);
        item.ask = [this](const QString& current, const QString& informative) -> std::optional<QString> {
            asked.push_back({current, informative});
            // An empty queue answers like a cancel, so an unexpected extra question ends the
            // dialog instead of reading from an empty deque. The cancel marker stays in the queue,
            // and later questions are cancelled too.
            if (answers.empty() || answers.front() == cancel) return std::nullopt;
            const QString typed = answers.front();
            answers.pop_front();
            return typed;
        };
    }
    int64_t hero() const { return world->hero()->id; }

    Application application;
    pq::WorldPtr world = std::make_shared<pq::World>(1024, 456, 142, false);
    FakeShell shell{world};
    StatusItem item{shell, world, {}};
    // What the player types at each run of the dialog; cancel presses 取消.
    static inline const QString cancel = "<取消>";
    std::deque<QString> answers;
    std::vector<std::pair<QString, QString>> asked;
};

TEST_F(Status, ATrimmedNameIsSavedOnce) {
    answers = {"  焰心 \n"};
    item.rename(hero());
    EXPECT_EQ(world->lineage, "焰心");
    EXPECT_EQ(shell.stores, 1);
    EXPECT_EQ(shell.storedName, "焰心");
    // The modal flag goes up for the dialog and comes down again, once each.
    EXPECT_EQ(shell.modalChanges, (std::vector<bool>{true, false}));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "");
    EXPECT_EQ(asked[0].second, StatusItem::askText);
}

TEST_F(Status, AnEmptyNameBringsBackTheDefault) {
    world->lineage = "焰心";
    // Blanks alone trim to nothing, which clears the name instead of being refused, and clearing
    // counts as a change to store.
    answers = {"   "};
    item.rename(hero());
    EXPECT_EQ(world->lineage, std::nullopt);
    EXPECT_EQ(shell.stores, 1);
    EXPECT_EQ(asked[0].first, "焰心");
}

TEST_F(Status, ATooLongNameAsksAgainWithTheCorrection) {
    world->lineage = "焰心";
    answers = {"一二三四五六七八九十一", cancel};  // 11 characters, then 取消
    item.rename(hero());
    ASSERT_EQ(asked.size(), 2u);
    // The second question carries the correction text. Cancelling it keeps the old name, stores
    // nothing and still lowers the modal flag.
    EXPECT_EQ(asked[1].second, StatusItem::correctionText);
    EXPECT_EQ(world->lineage, "焰心");
    EXPECT_EQ(shell.stores, 0);
    EXPECT_FALSE(shell.modal());
}

TEST_F(Status, RenamesThatNoLongerApplyOpenNothing) {
    item.rename(hero() + 1);  // another id
    shell.setModal(true);
    item.rename(hero());  // another dialog is up
    // Lowered again so that the fox case below is refused for its species and not for an open
    // dialog.
    shell.setModal(false);
    world->hero()->species = pq::Species::fox;
    item.rename(hero());  // no longer a dragon
    EXPECT_TRUE(asked.empty());
}

TEST_F(Status, TheCardAndTheMenuHoldTheirEntries) {
    EXPECT_EQ(item.profile().world(), world);
    const auto actions = item.menu().actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), "玩法说明");
    EXPECT_EQ(actions[3]->text(), "退出 Pebblequill");
    EXPECT_EQ(actions[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    item.menuWillOpen();
    // The card counts as visible only between these two calls.
    EXPECT_EQ(item.visibleProfile(), &item.profile());
    item.menuDidClose();
    EXPECT_EQ(item.visibleProfile(), nullptr);
    // Runs the card's callback directly; it has to reach the shell's transform with the same id.
    item.profile().onTransform(hero());
    EXPECT_EQ(shell.transformed, std::vector<int64_t>{hero()});
}

TEST_F(Status, CtrlQQuitsFromTheOpenMenuAndOtherKeysDoNot) {
    int quits = 0;
    // A second item on the same shell, with a quit callback that counts calls instead of ending
    // the test program.
    StatusItem quitting{shell, world, {.focusMeadow = {}, .quit = [&quits] { ++quits; }}};
    struct Case {
        QKeyCombination keys;
        bool quits;
    };
    const Case cases[] = {
        {Qt::CTRL | Qt::Key_Q, true},
        {QKeyCombination(Qt::Key_Q), false},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Q, false},
        {Qt::CTRL | Qt::Key_W, false},
    };
    for (const Case& c : cases) {
        quits = 0;
        // Opened anew for each case, because the quit key closes the menu.
        quitting.popUp();
        ASSERT_TRUE(quitting.menu().isVisible());
        QKeyEvent press(QEvent::KeyPress, c.keys.key(), c.keys.keyboardModifiers());
        // Sends the press straight to the menu, so the test does not depend on which window has
        // the keyboard.
        QApplication::sendEvent(&quitting.menu(), &press);
        const QString keys = QKeySequence(c.keys).toString();
        EXPECT_EQ(quits, c.quits ? 1 : 0) << keys.toStdString();
        EXPECT_EQ(quitting.menu().isVisible(), !c.quits) << keys.toStdString();
        quitting.menu().close();
    }
}

TEST(Badge, TheHeadIsOpaqueWithItsEyesAndMouthPunchedOut) {
    ensureApplication();
    const QImage badge = StatusItem::badge(2);
    // At scale 2 the badge of 23 by 19 points becomes 46 by 38 pixels.
    ASSERT_EQ(badge.size(), QSize(46, 38));
    // y up in points: pixel (2x, 2(19 - y)) for the point (x, y).
    auto alpha = [&](double x, double y) { return qAlpha(badge.pixel(int(2 * x), int(2 * (19 - y)))); };
    // The point (11, 8) is read at pixel (22, 22), as 2 * (19 - 8) = 22. Alpha 255 means painted
    // and 0 means fully clear.
    EXPECT_EQ(alpha(11, 8), 255);    // the face
    EXPECT_EQ(alpha(6.5, 16.5), 255);  // a point of the crown
    EXPECT_EQ(alpha(7.25, 8.75), 0);  // the left eye
    EXPECT_EQ(alpha(15.25, 8.75), 0); // the right eye
    EXPECT_EQ(alpha(11, 4.25), 0);    // the mouth
    EXPECT_EQ(alpha(0.5, 1), 0);      // outside the head
    EXPECT_EQ(alpha(12, 16.5), 0);    // the notch between the middle points
}

}  // namespace
