/*
 * Checks the guide window: paging between its three chapters, closing, layout, dragging and where
 * it opens on the screens. Keys are sent straight to the panel, and the results are read from its
 * page, tabs and labels. Layout figures are kept with y up while Qt's geometry has y down, so
 * several expectations subtract from the height 506 or from the main screen's 900.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include "app/GuideInk.h"
#include "app/GuidePanel.h"
#include "TestApplication.h"

namespace {

using pq::GuidePage;
using pq::GuidePanel;

void ensureApplication() {
    testsupport::ensureApplication();
}

void press(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    // sendEvent delivers the key before it returns and needs no keyboard focus, so results can be
    // checked on the next line.
    QApplication::sendEvent(&window, &down);
}

// Made before the widgets that need it.
struct Application {
    Application() { ensureApplication(); }
};

struct Guide : ::testing::Test {
    Application application;
    pq::Appearance light{false, nullptr};
    // The panel takes the appearance, so it is declared after it; members are built in this order.
    GuidePanel panel{light};
    int dismissed = 0;
};

TEST_F(Guide, SelectWrapsBothWaysWithATrueModulo) {
    GuidePage& page = panel.guide();
    // C++ gives -4 % 3 = -1, which is no page; a true modulo gives 2.
    for (auto [index, shown] : std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {3, 0}, {-1, 2}, {-4, 2}, {7, 1}}) {
        page.select(index);
        EXPECT_EQ(page.page(), shown) << index;
        for (auto* tab : page.tabs()) EXPECT_EQ(tab->on(), tab->tag() == shown);
    }
}

TEST_F(Guide, ArrowsPageAndWrap) {
    GuidePage& page = panel.guide();
    page.select(2);
    press(panel, Qt::Key_Right);
    EXPECT_EQ(page.page(), 0);
    press(panel, Qt::Key_Left);
    EXPECT_EQ(page.page(), 2);
}

TEST_F(Guide, EveryWayToCloseDismissesOnce) {
    panel.onDismiss = [this] { ++dismissed; };
    const std::vector<std::function<void()>> ways = {
        [&] { press(panel, Qt::Key_Escape); },
        [&] { press(panel, Qt::Key_W, Qt::ControlModifier); },
        [&] { press(panel, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier); },
        [&] { panel.guide().closeButton()->click(); },
        [&] { panel.close(); },
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        panel.show();
        // Reset after showing, so only the closing itself is counted. One call must result however
        // the close came about, even where a key or button leads on to close().
        dismissed = 0;
        ways[i]();
        EXPECT_EQ(dismissed, 1) << i;
        EXPECT_FALSE(panel.isVisible()) << i;
    }
    panel.show();
    dismissed = 0;
    press(panel, Qt::Key_W);  // without Ctrl it is just a key
    EXPECT_EQ(dismissed, 0);
}

TEST_F(Guide, TabsCloseButtonAndLabelsSitWhereTheLayoutSays) {
    GuidePage& page = panel.guide();
    for (int i = 0; i < 3; ++i)  // y down: the tabs' top is 506 - 322 - 52
        EXPECT_EQ(page.tabs()[i]->geometry(), QRect(19 + 166 * i, 132, 166, 52));
    EXPECT_EQ(page.closeButton()->geometry(), QRect(492, 12, 32, 32));
    EXPECT_EQ(page.closeButton()->tag(), pq::GuideButton::closeTag);
    for (int chapter = 0; chapter < 3; ++chapter) {
        page.select(chapter);
        const size_t rows = chapter == 1 ? 5 : 4;
        ASSERT_EQ(page.labels().size(), 2 * rows);
        for (size_t r = 0; r < rows; ++r) {
            // Labels come in pairs, the title of row r at 2r and its copy at 2r + 1, so the
            // chapter with five rows has ten.
            const QRect title = page.labels()[2 * r]->geometry();
            const QRect copy = page.labels()[2 * r + 1]->geometry();
            EXPECT_EQ(title.x(), 87);
            EXPECT_EQ(title.width(), 425);
            // rowTop is measured from the bottom, so it is taken from the height to get Qt's top.
            // The copy starts 23 below its title.
            EXPECT_EQ(title.top(), GuidePage::height - GuidePage::rowTop(chapter, r));
            EXPECT_EQ(copy.top(), GuidePage::height - GuidePage::rowTop(chapter, r) + 23);
            EXPECT_EQ(page.labels()[2 * r]->textFormat(), Qt::PlainText);
        }
    }
    EXPECT_EQ(GuidePage::rowTop(1, 4), 308 - 53 * 4);
    EXPECT_EQ(GuidePage::rowTop(2, 3), 302 - 73 * 3);
    EXPECT_EQ(GuidePage::pictureY(0, 1), 279 - 73);
}

TEST_F(Guide, OnlyTheBannerDragsTheWindow) {
    // The argument is y up: the tabs end at 322 + 52 = 374, and only points strictly above that
    // edge drag.
    EXPECT_TRUE(GuidePage::grips(506));
    EXPECT_TRUE(GuidePage::grips(374.5));
    EXPECT_FALSE(GuidePage::grips(374));  // the tabs' top edge
    EXPECT_FALSE(GuidePage::grips(330));
    EXPECT_FALSE(GuidePage::grips(100));
}

// Centring works in y up from the main screen's bottom and rounds there. On the first screen the
// visible middle is 437.5; less 253 that is 184.5, rounded to 185, so the top is 900 - 185 - 506 =
// 209.
TEST(GuidePlacement, KeepsAWhollyShownPanelElseCentresOnThePointersScreen) {
    // Each screen has its full frame and its visible frame; the first loses 25 at the top.
    const std::vector<GuidePanel::Screen> screens = {
        {QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 875)},
        {QRectF(1440, 0, 1920, 1081), QRectF(1440, 0, 1920, 1081)},
    };
    const QRectF inside(100, 100, 536, 506);
    EXPECT_EQ(GuidePanel::placement(true, inside, screens, QPointF(2000, 10)), inside.topLeft());
    // Hidden, or partly off its screen: centred on the visible frame under the mouse.
    EXPECT_EQ(GuidePanel::placement(false, inside, screens, QPointF(10, 10)), QPointF(452, 209));
    // This spans x 1200 to 1736, across both screens, so neither shows it whole and it is moved.
    const QRectF across(1200, 100, 536, 506);
    // Second screen: centre x 2400 - 268; y-up mid 900 - 540.5 = 359.5, minus 253 = 106.5, rounds to 107.
    EXPECT_EQ(GuidePanel::placement(true, across, screens, QPointF(1500, 500)), QPointF(2132, 900 - 107 - 506));
    // No screen under the mouse: the main screen.
    EXPECT_EQ(GuidePanel::placement(false, inside, screens, QPointF(-50, -50)),
              GuidePanel::placement(false, inside, screens, QPointF(10, 10)));
    // With no screens there is nothing to centre on, and the caller gets no position.
    EXPECT_EQ(GuidePanel::placement(false, inside, {}, QPointF(10, 10)), std::nullopt);
}

TEST(GuideHills, ColumnsFollowTheirWaves) {
    struct Column {
        double x, far, near;
    };
    for (Column c : {Column{0, 34, 28}, Column{44, 40, 16}, Column{180, 24, 20}, Column{532, 28, 23}}) {
        // The comparison is exact, so the hill heights must come out as whole numbers at these
        // columns.
        EXPECT_EQ(GuidePage::farHill(c.x), c.far) << c.x;
        EXPECT_EQ(GuidePage::nearHill(c.x), c.near) << c.x;
    }
}

}  // namespace
