/*
 * Builds the guide's tabs, close button and text labels, and keeps them in step with the chosen
 * chapter and the desktop's colours. Tab clicks, appearance changes and palette or style changes
 * all lead to select, which marks the tabs, replaces the labels and asks for a repaint. Layout is
 * written with y up, and box turns it into Qt's y down.
 */
#include "app/GuidePage.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>

#include "app/GuideInk.h"

namespace pq {

namespace {

using Picture = GuidePage::Picture;

// The labels' column: from x 87 to 24 points short of the right edge.
constexpr double labelLeft = 87;
// 536 - 87 - 24 leaves 425 points.
constexpr double labelWidth = GuidePage::width - 87 - 24;

// The tray holds the dragon's head here, where the other desktop had its menu bar.
std::vector<std::vector<GuidePage::Row>> content() {
    // The outer order is the chapter order. It must match the titles in chapters_, in number too,
    // because select wraps by the titles and then indexes these rows.
    return {
        {
            {Picture::dragon, "把主角拖到手边",
             "拖动有翅膀的主角，松手后它会飞向脚下的平台。平时点击其他小动物，鼠标会穿透到桌面。"},
            {Picture::brush, "画出第一座浮岛", "右键点主角，选草地，横拖画出平台。按 Esc 或点「完成」退出。"},
            {Picture::arrival, "让小动物走进来", "把草地接到屏幕左边或右边。看到「迁入口」后松手，稍等几秒。"},
            {Picture::profile, "看看它饿不饿",
             "停在角色身上能看见名字。点托盘里的龙头查看代数、食性、成长阶段和饱腹度。"},
        },
        {
            {Picture::grass, "草地", "横拖铺草，起笔决定高度。贴着底部画，能让焦土重新长草。"},
            {Picture::rock, "岩台", "岩台能挡落石。成年龙在宽岩台筑巢，羊龙铺的绒毛会留给下一代。"},
            {Picture::stone, "落石", "按下定圆心，向外拖得越远，石头越大。松手让它落下。"},
            {Picture::move, "移动", "拖走平台，失去支撑的动物和巢会掉落。巢撞到平台或地面就会摔碎。"},
            {Picture::erase, "擦除", "点一下移除悬空平台或空中的石头。底部草原会保留。"},
        },
        {
            {Picture::hunt, "谁在吃什么",
             "兔、鹿、羊吃草。龙、赤狐和灰狼吃肉。幼龙进食后慢慢长大，成年后才会筑巢和产蛋。"},
            {Picture::danger, "留神头顶和脚下",
             "落石越重、落差越大，冲击越强。动物受惊会逃跑，从高处跌落可能丧命。连续重击还会破坏草地、封住迁入口。"},
            {Picture::wings, "跟着星光找继承者",
             "主角离世时，龙蛋立即孵化。无蛋时，随机一位幸存者会长出翅膀，保留食性。两者都没有，约 22 秒后会孵出幼龙。"},
            {Picture::egg, "小心手里的龙蛋",
             "把蛋拖到平台上，或右键点蛋制作赠蛋安装包。蛋摔碎后，这一代都会带着淡淡的忧伤。真龙当时和日后都可能发怒，随机追杀 2～3 只动物。"},
        },
    };
}

// The tools chapter packs five rows; the others space four wider.
constexpr int toolsChapter = 1;

// A y-up box of the page as a Qt geometry (y down from the top).
QRect box(double x, double y, double w, double h) {
    // The close button's box(492, 462, 32, 32) gives a Qt y of 506 - 462 - 32 = 12, so it sits 12
    // points below the top. Fractions are cut off.
    return QRect(static_cast<int>(x), static_cast<int>(GuidePage::height - y - h), static_cast<int>(w),
                 static_cast<int>(h));
}

}  // namespace

GuidePage::GuidePage(const Appearance& appearance, QWidget* parent)
    : QWidget(parent), appearance_(appearance), chapters_{"快速上手", "绘图工具", "生态与传承"},
      pages_(content()) {
    setFixedSize(width, height);
    for (int i = 0; i < chapterCount(); ++i) {
        auto* tab = new GuideButton(i, chapters_[i], appearance_, this);
        // Three tabs of 166 from x 19 end at 517, leaving 19 on the right as well. They fill y 322
        // to 374, where the banner begins.
        tab->setGeometry(box(19 + 166 * i, 322, 166, 52));
        tab->setAccessibleName(chapters_[i]);
        connect(tab, &QAbstractButton::clicked, this, [this, tab] { selectTab(tab); });
        tabs_.push_back(tab);
    }
    close_ = new GuideButton(GuideButton::closeTag, QString(), appearance_, this);
    close_->setGeometry(box(492, 462, 32, 32));
    close_->setAccessibleName("关闭玩法说明");
    close_->setToolTip("关闭（Esc）");
    connect(close_, &QAbstractButton::clicked, this, &GuidePage::closeGuide);
    connect(&appearance_, &Appearance::changed, this, [this] {
        // Label colours are fixed when a label is made, so a repaint is not enough and the labels
        // are built again.
        select(page_);
        for (GuideButton* tab : tabs_) tab->update();
        close_->update();
    });
    // Comes after the tabs exist, since select marks the first one.
    select(0);
}

double GuidePage::rowTop(int chapter, int r) {
    // The tools rows start at 308, 255, 202, 149 and 96; the four rows of another chapter at 302,
    // 229, 156 and 83.
    return chapter == toolsChapter ? 308 - 53 * r : 302 - 73 * r;
}

double GuidePage::pictureY(int chapter, int r) {
    // The picture's origin lies 21 points below the title's top in the tools chapter and 23 in the
    // others, so both steps must change together with rowTop.
    return chapter == toolsChapter ? 287 - 53 * r : 279 - 73 * r;
}

void GuidePage::select(int index) {
    const int n = chapterCount();
    // The remainder of a negative number is negative in C++, so n is added: with three chapters,
    // -1 becomes 2 and 3 becomes 0.
    page_ = ((index % n) + n) % n;
    for (GuideButton* tab : tabs_) {
        const bool selected = tab->tag() == page_;
        tab->setOn(selected);
        tab->setAccessibleDescription(selected ? "已选择" : "");
    }
    // Deleting a label also takes it off the page; the list is cleared at once so that no dead
    // pointer stays in it.
    for (QLabel* label : labels_) delete label;
    labels_.clear();
    const GuideInk ink(*this, appearance_);
    const auto& rows = pages_[page_];
    for (size_t r = 0; r < rows.size(); ++r) {
        const double y = rowTop(page_, static_cast<int>(r));
        addLabel(rows[r].title, Context::font(15, QFont::DemiBold), ink.title(), y);
        addLabel(rows[r].copy, Context::font(13), ink.copy(), y - 23);
    }
    update();
}

// A wrapping plain-text label hanging from top (y up) at the labels' column.
void GuidePage::addLabel(const QString& text, const QFont& font, const QColor& colour, double top) {
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setText(text);
    // The height depends on font and text, so both must be set before this.
    const int h = label->heightForWidth(static_cast<int>(labelWidth));
    // Subtracting h keeps the top fixed, so longer text grows downwards.
    label->setGeometry(box(labelLeft, top - h, labelWidth, h));
    // A child added to a page already on screen stays hidden until it is shown.
    label->show();
    labels_.push_back(label);
}

void GuidePage::selectTab(GuideButton* button) { select(button->tag()); }

void GuidePage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!painter.isActive()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    Context context(painter, height);
    draw(context);
}

void GuidePage::mousePressEvent(QMouseEvent* event) {
    // The event's y runs down: 100 becomes 406 and drags, while 132 becomes 374 and does not.
    if (event->button() != Qt::LeftButton || !grips(height - event->position().y())) return;
    // There is no window handle until the native window exists.
    if (QWindow* window = this->window()->windowHandle()) window->startSystemMove();
}

void GuidePage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The palette helps decide between dark and light, so the labels need new colours here too.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) select(page_);
}

}  // namespace pq
