// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/FixedTabWidget.h"

#include <QTabBar>

namespace {

class FixedTabBar : public QTabBar {
public:
    FixedTabBar(QSize tabSize, QWidget* parent)
        : QTabBar(parent)
        , tabSize_(tabSize)
    {
    }

protected:
    QSize tabSizeHint(int) const override { return tabSize_; }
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
