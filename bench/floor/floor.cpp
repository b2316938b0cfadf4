// SPDX-License-Identifier: Apache-2.0
// The cheapest Qt Widgets window this machine can start: one 625 x 449 window that
// quits right after its first paint. The start-up of Quilvar is measured against it.

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class FloorWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FloorWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(625, 449);
    window.show();
    return QApplication::exec();
}
