#include "app/StatusItem.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "app/Shell.h"
#include "painting/Context.h"
#include "platform/X11.h"
#include "scene/Scene.h"

namespace pq {

namespace {

constexpr int badgeWidth = 23;
constexpr int badgeHeight = 19;
constexpr const char* tooltip = "Pebblequill · 桌面草原";

QIcon icon(const QColor& ink) {
    QIcon out;
    out.addPixmap(QPixmap::fromImage(StatusItem::badge(1, ink)));
    QImage sharp = StatusItem::badge(2, ink);
    sharp.setDevicePixelRatio(2);
    out.addPixmap(QPixmap::fromImage(sharp));
    return out;
}

// Where the desktop has no tray: the same icon in a small always-on-top
// button, which opens the same menu.
class BadgeButton : public QWidget {
public:
    BadgeButton(const QIcon& icon, std::function<void()> open)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus),
          icon_(icon), open_(std::move(open)) {
        // Named apart from the panel, which tests and window lists find by its title.
        setWindowTitle("Pebblequill tray");
        setAttribute(Qt::WA_TranslucentBackground);
        // Not WA_ShowWithoutActivating, as for the panel: kwin takes a user
        // time 0 for the whole application and marks the panel as asking for
        // attention. Refusing focus keeps the button from being activated.
        setToolTip(tooltip);
        setFixedSize(30, 24);
        // Like the panel: on every workspace, out of the taskbar, and a
        // plain window so that kwin keeps it while another application is
        // active. Asked again once mapped, when managers listen for messages.
        winId();
        stick(*windowHandle());
        acceptFocus(*windowHandle(), false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath back;
        back.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(back, QColor(255, 255, 255, 200));
        icon_.paint(&painter, QRect((width() - badgeWidth) / 2, (height() - badgeHeight) / 2, badgeWidth, badgeHeight));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) open_();
    }

private:
    QIcon icon_;
    std::function<void()> open_;
};

}  // namespace

QImage StatusItem::badge(double scale, const QColor& ink) {
    QImage image = blankImage(static_cast<int>(std::ceil(badgeWidth * scale)),
                              static_cast<int>(std::ceil(badgeHeight * scale)));
    QPainter painter(&image);
    if (!painter.isActive()) return image;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    Context ctx(painter, badgeHeight);
    ctx.setFill(ink);
    QPainterPath head;
    const QPointF crown[] = {{2, 10}, {0, 14}, {5, 13}, {6, 18}, {10, 15}, {14, 15}, {18, 18}, {19, 13}, {23, 14}, {20, 9}};
    head.moveTo(crown[0]);
    for (const QPointF& p : crown) head.lineTo(p);
    head.closeSubpath();
    ctx.fill(head);
    QPainterPath face;
    face.addEllipse(QRectF(2, 1, 18, 14));
    ctx.fill(face);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    QPainterPath holes;
    holes.addEllipse(QRectF(6, 7, 2.5, 3.5));
    holes.addEllipse(QRectF(14, 7, 2.5, 3.5));
    holes.addRoundedRect(QRectF(8, 3.5, 6, 1.5), 0.75, 0.75);
    ctx.fill(holes);
    return image;
}

StatusItem::StatusItem(Shell& shell, std::shared_ptr<World> world, Actions actions)
    : shell_(shell), actions_(std::move(actions)), menu_(std::make_unique<QMenu>()) {
    ask = [this](const QString& current, const QString& informative) { return runDialog(current, informative); };

    auto* card = new QWidgetAction(menu_.get());
    profile_ = new HeroDisplay(std::move(world), appearance_);
    card->setDefaultWidget(profile_);
    profile_->onName = [this](int64_t id) { rename(id); };
    profile_->onTransform = [this](int64_t id) { shell_.transform(id); };
    connect(profile_, &HeroDisplay::dismiss, menu_.get(), &QMenu::close);
    menu_->addAction(card);
    menu_->addSeparator();
    connect(menu_->addAction("玩法说明"), &QAction::triggered, this, &StatusItem::help);
    leave_ = menu_->addAction("退出 Pebblequill");
    leave_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    leave_->setShortcutContext(Qt::ApplicationShortcut);
    connect(leave_, &QAction::triggered, this, &StatusItem::quit);
    connect(menu_.get(), &QMenu::aboutToShow, this, &StatusItem::menuWillOpen);
    connect(menu_.get(), &QMenu::aboutToHide, this, &StatusItem::menuDidClose);
    menu_->installEventFilter(this);

    // A dark desktop gets a light figure.
    badgeIcon_ = icon(appearance_.dark(QApplication::palette()) ? QColor(Qt::white) : QColor(Qt::black));
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &StatusItem::place);
    const bool tray = watch_.present() || QSystemTrayIcon::isSystemTrayAvailable();
    // A tray reached only over D-Bus owns no selection: it stays as found.
    if (watch_.active() && (watch_.present() || !tray)) connect(&watch_, &TrayWatch::changed, this, &StatusItem::dock);
    dock(tray);
}

// The icon sits in the tray while there is one, else in the fallback button.
void StatusItem::dock(bool tray) {
    if (tray) {
        button_.reset();
        if (tray_) return;
        tray_ = std::make_unique<QSystemTrayIcon>(badgeIcon_);
        tray_->setToolTip(tooltip);
        // Hosts that show a context menu of their own on a right click show
        // ours; where the host leaves the click to us, activated opens it.
        tray_->setContextMenu(menu_.get());
        connect(tray_.get(), &QSystemTrayIcon::activated, this, [this] { popUp(); });
        tray_->show();
    } else {
        tray_.reset();
        if (button_) return;
        button_ = std::make_unique<BadgeButton>(badgeIcon_, [this] { popUp(); });
        place();
        button_->show();
        stick(*button_->windowHandle());
    }
}

// The menu holds the keyboard while it is open, and a menu's entries take
// no shortcuts of their own: Ctrl+Q is read here.
bool StatusItem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menu_.get() && event->type() == QEvent::KeyPress &&
        QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == leave_->shortcut()) {
        menu_->close();
        leave_->trigger();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

StatusItem::~StatusItem() = default;

// The fallback button sits at the top right of the visible frame.
void StatusItem::place() {
    if (!button_) return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = screen->availableGeometry();
    button_->move(frame.right() + 1 - button_->width() - 8, frame.top() + 4);
}

void StatusItem::popUp() {
    if (menu_->isVisible()) return;
    menu_->popup(QCursor::pos());
}

void StatusItem::menuWillOpen() {
    visible_ = profile_;
    visible_->restart();
}

void StatusItem::menuDidClose() {
    if (!visible_) return;
    visible_->endTracking();
    visible_ = nullptr;
}

void StatusItem::help() {
    if (!guide_) {
        guide_ = std::make_unique<GuidePanel>(appearance_);
        guide_->onDismiss = [this] {
            if (shell_.editing() && actions_.focusMeadow) actions_.focusMeadow();
        };
    }
    guide_->present();
}

void StatusItem::quit() {
    if (actions_.quit) actions_.quit();
}

void StatusItem::rename(int64_t id) {
    if (shell_.modal()) return;
    if (shell_.scene() && shell_.scene()->morph) return;
    World* world = shell_.world();
    if (!world) return;
    const AnimalPtr hero = world->hero();
    if (!hero || hero->species != Species::dragon || hero->id != id) return;
    shell_.setModal(true);
    QString informative = askText;
    while (const std::optional<QString> typed =
               ask(world->lineage ? QString::fromStdString(*world->lineage) : QString(), informative)) {
        if (world->nameDragon(typed->toStdString(), id)) {
            shell_.store();
            break;
        }
        informative = correctionText;
    }
    shell_.setModal(false);
}

// The name dialog: message, informative text, a one-line field holding the
// line's name, and 保存 (the default) and 取消. Every text is plain.
std::optional<QString> StatusItem::runDialog(const QString& current, const QString& informative) {
    QDialog dialog;
    dialog.setWindowTitle("Pebblequill · 取名");
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(&dialog);
    auto* message = new QLabel("给小龙取名");
    message->setTextFormat(Qt::PlainText);
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    auto* detail = new QLabel(informative);
    detail->setTextFormat(Qt::PlainText);
    detail->setWordWrap(true);
    auto* field = new QLineEdit(current);
    field->setPlaceholderText("小龙");
    field->setFixedSize(246, 28);
    auto* buttons = new QDialogButtonBox;
    QPushButton* save = buttons->addButton("保存", QDialogButtonBox::AcceptRole);
    buttons->addButton("取消", QDialogButtonBox::RejectRole);
    save->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(message);
    layout->addWidget(detail);
    layout->addWidget(field);
    layout->addWidget(buttons);
    field->setFocus();
    dialog.activateWindow();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return field->text();
}

}  // namespace pq
