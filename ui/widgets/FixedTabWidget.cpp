// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/FixedTabWidget.h"

#include <QProxyStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTabBar>

namespace {

// The style's padding beside a tab's caption, narrower than most styles': four Chinese
// characters in bold fit a fixed-width tab without losing their outer strokes.
class NarrowTabPadding : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

class FixedTabBar : public QTabBar {
public:
    FixedTabBar(QSize tabSize, QWidget* parent)
        : QTabBar(parent)
        , tabSize_(tabSize)
    {
        auto* style = new NarrowTabPadding;
        style->setParent(this);
        setStyle(style);
    }

protected:
    QSize tabSizeHint(int) const override { return tabSize_; }

    // The tab that shows wears a focus frame while the bar has the keyboard's focus.
    void paintEvent(QPaintEvent* event) override
    {
        QTabBar::paintEvent(event);
        if (!hasFocus() || currentIndex() < 0)
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = tabRect(currentIndex()).adjusted(3, 3, -3, -2);
        // The bar takes the focus from the keyboard only, so the frame is always wanted.
        frame.state |= QStyle::State_KeyboardFocusChange;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
    QSize minimumTabSizeHint(int) const override { return tabSize_; }

private:
    QSize tabSize_;
};

} // namespace

FixedTabWidget::FixedTabWidget(QSize tabSize, QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new FixedTabBar(tabSize, this));
}
