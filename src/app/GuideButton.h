#pragma once
// A chapter tab or the round close button of the how-to-play page: it tracks
// the pointer for its hover look and paints itself in the guide's ink.
#include <QAbstractButton>

#include "platform/Appearance.h"

namespace pq {

class GuideButton : public QAbstractButton {
    Q_OBJECT
public:
    // The close button's tag; chapter tabs carry their chapter's index.
    static constexpr int closeTag = -1;

    GuideButton(int tag, const QString& title, const Appearance& appearance, QWidget* parent);

    int tag() const { return tag_; }
    bool hovered() const { return hovered_; }
    // A tab's selected state, set by the page.
    bool on() const { return on_; }
    void setOn(bool on);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawClose(QPainter& painter) const;
    void drawTab(QPainter& painter) const;

    int tag_;
    const Appearance& appearance_;
    bool hovered_ = false;
    bool on_ = false;
};

}  // namespace pq
