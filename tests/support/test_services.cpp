/*
 * Implements the recording doubles. Each call is appended to a public vector and answered from a
 * deque of scripted answers, front first, with a default when the deque is empty.
 * ScriptedModalLoop shows the form and runs the next script step directly inside runModal, instead
 * of an event loop.
 */
#include "tests/support/test_services.h"

#include "platform/controls/menu_item.h"
#include "platform/form.h"

namespace test_support {
namespace {

int firstButtonOf(int style) {
    // Only the low three bits of the style are looked at. Any button set not listed here answers
    // Ok.
    switch (style & 7) {
    case platform::MsgBoxStyle::AbortRetryIgnore: return platform::MsgBoxResult::Abort;
    case platform::MsgBoxStyle::YesNoCancel:
    case platform::MsgBoxStyle::YesNo: return platform::MsgBoxResult::Yes;
    case platform::MsgBoxStyle::RetryCancel: return platform::MsgBoxResult::Retry;
    default: return platform::MsgBoxResult::Ok;
    }
}

}  // namespace

int RecordingMessageBox::show(const platform::Form& owner, const QString& text, int style, const QString& title) {
    shown.push_back({text, style, title, &owner});
    // The call is recorded before it is answered, so it is kept even when no answers are left.
    if (answers.empty()) return firstButtonOf(style);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

QString RecordingInputBox::ask(const platform::Form& owner, const QString& prompt, const QString& title,
                               const QString& defaultText) {
    asked.push_back({prompt, title, defaultText, &owner});
    if (answers.empty()) return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<QString> RecordingWavePlayer::played() const {
    std::vector<QString> files;
    QString fileName;
    // For example, FileName a, Play, Play, FileName b, Play gives a, a, b. A Play before any
    // FileName gives an empty name.
    for (const auto& operation : operations) {
        if (operation.name == u"FileName") fileName = operation.value;
        if (operation.name == u"Play") files.push_back(fileName);
    }
    return files;
}

void ScriptedModalLoop::runModal(platform::Form& form) {
    shownModal.push_back(&form);
    form.show();
    // With no step left, the form stays shown and the call returns at once.
    if (script.empty()) return;
    // The step is taken off the script before it runs. If it opens another modal form, that form
    // gets the next step rather than this one again.
    auto user = std::move(script.front());
    script.pop_front();
    user(form);
}

void ScriptedModalLoop::popupMenu(platform::MenuItem& menu) {
    popups.push_back(menu.caption());
    // When popupChoice is empty, only the caption is recorded.
    if (popupChoice) popupChoice(menu);
}

}  // namespace test_support
