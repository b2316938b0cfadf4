// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/FixedTabWidget.h"

#include <QProxyStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTabBar>
#include <map>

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

    // Before the tab at that index is added: the bar lays its tabs out as they come.
    void SetTabWidth(int index, int width) { widths_[index] = width; }

protected:
    QSize tabSizeHint(int index) const override
    {
        const auto width = widths_.find(index);
        return width == widths_.end() ? tabSize_ : QSize(width->second, tabSize_.height());
    }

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
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    QSize tabSize_;
    std::map<int, int> widths_;
};

} // namespace

FixedTabWidget::FixedTabWidget(QSize tabSize, QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new FixedTabBar(tabSize, this));
}

void FixedTabWidget::SetTabWidth(int index, int width)
{
    static_cast<FixedTabBar*>(tabBar())->SetTabWidth(index, width);
}
