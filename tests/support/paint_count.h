#pragma once
// The paint events that given widgets receive while this object lives, and a way
// to let every pending repaint happen: what a change makes the window paint.
#include <QHash>
#include <QObject>

#include <vector>

class QWidget;

namespace test_support {

class PaintCount : public QObject {
public:
    explicit PaintCount(const std::vector<const QWidget*>& watched);
    ~PaintCount() override;
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;

    long of(const QWidget* widget) const;
    long total() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QObject*, long> paints_;
};

// Lets the windows paint what they have pending.
void paintPending();

}  // namespace test_support
