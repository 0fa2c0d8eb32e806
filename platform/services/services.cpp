/*
 * Keeps one process-wide pointer to the installed service set and routes each free function the
 * windows call through it. installServices swaps that pointer and returns the previous one, so a
 * test scope can put it back. Every call throws std::logic_error while no set is installed.
 */
#include "services.h"

#include "platform/application.h"

#include <stdexcept>

namespace platform {
namespace {

Services*& current() {
    static Services* set = nullptr;
    return set;
}

// An empty title falls back to programTitle(), so the services' show and ask always get a title
// that is not empty.
QString titleOr(const QString& title) { return title.isEmpty() ? programTitle() : title; }

}  // namespace

Services& services() {
    if (!current())
        throw std::logic_error("no platform services installed: create platform::Application or ScopedTestServices");
    return *current();
}

Services* installServices(Services* set) {
    Services* previous = current();
    current() = set;
    return previous;
}

int messageBox(const Form& owner, const QString& text, int style, const QString& title) {
    return services().messageBox().show(owner, text, style, titleOr(title));
}

QString inputBox(const Form& owner, const QString& prompt, const QString& title, const QString& defaultText) {
    return services().inputBox().ask(owner, prompt, titleOr(title), defaultText);
}

bool startProgram(const QString& program) { return services().programStarter().start(program); }
bool openLink(const QString& link) { return services().linkOpener().open(link); }
void endProgram() { services().programEnder().end(); }
void setWaitCursor() { services().screenCursor().setWait(); }
void setDefaultCursor() { services().screenCursor().setDefault(); }

}  // namespace platform
