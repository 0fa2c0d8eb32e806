// The peer of a program's start: a bare Qt window of the given size, nothing in
// it, shown the way the programs show theirs. Given a number of cells, it is the
// floor of a program sitting still instead: a 100 ms timer repaints that many
// square cells of the given size (none: the timer only ticks), each a picture on
// green, as an animation tick would.
//     bare_window <width> <height> <title> [<cells> <cell pixels>]
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

class IdleFloor : public QWidget {
public:
    IdleFloor(int cells, int cellPixels) : picture_(cellPixels, cellPixels) {
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        painter.setBrush(QColor(200, 60, 40));
        painter.drawEllipse(picture_.rect().adjusted(4, 4, -4, -4));
        const int perRow = 25;
        for (int i = 0; i < cells; ++i)
            cells_.emplace_back(8 + (i % perRow) * cellPixels, 8 + (i / perRow) * cellPixels, cellPixels, cellPixels);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            for (const QRect& cell : cells_) update(cell);
        });
        timer_.start(100);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const QRect& cell : cells_) {
            painter.fillRect(cell, QColor(0, 128, 0));
            painter.drawPixmap(cell.topLeft(), picture_);
        }
    }

private:
    QPixmap picture_;
    std::vector<QRect> cells_;
    QTimer timer_;
};

void show(QWidget& window, char** argv) {
    window.setWindowTitle(QString::fromLocal8Bit(argv[3]));
    window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 4) {
        QWidget window;
        show(window, argv);
        return app.exec();
    }
    if (argc != 6) return 2;
    IdleFloor window(std::atoi(argv[4]), std::max(1, std::atoi(argv[5])));
    show(window, argv);
    return app.exec();
}
