#pragma once
// The real message box, input box and modal loop, with the recording doubles of
// every other service, and the user's hand in each real window as it comes onto
// the screen: where a box stands, which window it belongs to and what it shows
// are Qt's own doing, which the doubles never reach.
#include "platform/services/qt_services.h"
#include "tests/support/test_services.h"

#include <QObject>

#include <deque>
#include <functional>

class QWidget;

namespace test_support {

class ServicesWithRealBoxes : public ScopedTestServices {
public:
    platform::MessageBoxService& messageBox() override { return realBox; }
    platform::InputBoxService& inputBox() override { return realInput; }
    platform::ModalLoop& modalLoop() override { return realModal; }
    platform::QtMessageBox realBox;
    platform::QtInputBox realInput;
    platform::QtModalLoop realModal;
};

// The user at the screen: as each new window comes onto it (a box, an input box,
// a modal form), the next step runs with that window, from inside the window's
// own modal loop, once Qt has placed it. A dialog that a step leaves open counts
// as a failure and is closed, so a test never hangs in it.
class ScreenHand : public QObject {
public:
    ScreenHand();
    ~ScreenHand() override;
    ScreenHand(const ScreenHand&) = delete;
    ScreenHand& operator=(const ScreenHand&) = delete;

    void then(std::function<void(QWidget& window)> step) { steps_.push_back(std::move(step)); }
    // Steps whose window never came.
    std::size_t stepsLeft() const { return steps_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::deque<std::function<void(QWidget&)>> steps_;
};

// Checks that a box belongs to `owner` (a form's window): a child of it, with its
// icon, centred over it.
void expectOver(const QWidget& box, const QWidget& owner);

}  // namespace test_support
