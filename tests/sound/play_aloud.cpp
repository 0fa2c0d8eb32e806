// Plays levels of the real game in real time with the real services: the wave
// player and the sound module sound through whatever sound server the
// environment names, while a recorder (its command given) records that
// server's output into a file. Writes on its output, one line each, on the
// program's steady clock: every "Close" and "Play" the wave player gets, and
// each piece of the recording as it arrives, with the recording's length then
// (the recording's own clock against the program's):
//     close <seconds>
//     play <seconds> <wave file>
//     recorded <seconds> <bytes so far>
// The rounds: level 5 won at 600 ms a step (straight steps, turns, a transport,
// the applause), level 2 won at 40 ms a step (each turn's wave cut by the next
// step), level 1 lost at 250 ms a step (no key pressed: the car cannot enter);
// with --quick only the last. The rounds begin once the recording flows.
// End messages are noted, not shown, so no one has to close them.
// Usage: play_aloud [--quick] <program folder> <recording file> <recorder command...>
#include "game/frm_haupt.h"
#include "game/rules/level_reader.h"
#include "game/start.h"
#include "platform/application.h"
#include "platform/files/text_file.h"
#include "platform/paths.h"
#include "platform/services/qt_services.h"
#include "tests/support/level_solver.h"
#include "tests/support/user_input.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

using pendix::game::frmHaupt;
using pendix::game::solver::Key;

double now() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The real wave player, its "Close" and "Play" written down as they come.
class LoggedWavePlayer : public platform::WavePlayer {
public:
    explicit LoggedWavePlayer(platform::WavePlayer& real) : real_(real) {}
    void setFileName(const QString& fileName) override {
        fileName_ = fileName;
        real_.setFileName(fileName);
    }
    void setDeviceType(const QString& deviceType) override { real_.setDeviceType(deviceType); }
    void command(const QString& command) override {
        const double at = now();
        real_.command(command);
        if (command == u"Close") std::printf("close %.6f\n", at);
        if (command == u"Play") std::printf("play %.6f %s\n", at, qPrintable(platform::resolvePath(fileName_)));
    }

private:
    platform::WavePlayer& real_;
    QString fileName_;
};

class NotedMessages : public platform::MessageBoxService {
public:
    int show(const platform::Form&, const QString& text, int, const QString& title) override {
        std::fprintf(stderr, "%.3f s: %s: %s\n", now(), qPrintable(title),
                     qPrintable(QString(text).replace('\r', ' ')));
        return platform::MsgBoxResult::Ok;
    }
};

class ListeningServices : public platform::Services {
public:
    platform::MessageBoxService& messageBox() override { return messages_; }
    platform::InputBoxService& inputBox() override { return real_.inputBox(); }
    platform::HelpViewer& helpViewer() override { return real_.helpViewer(); }
    platform::WavePlayer& wavePlayer() override { return waves_; }
    platform::ProgramStarter& programStarter() override { return real_.programStarter(); }
    platform::LinkOpener& linkOpener() override { return real_.linkOpener(); }
    platform::ProgramEnder& programEnder() override { return real_.programEnder(); }
    platform::ScreenCursor& screenCursor() override { return real_.screenCursor(); }
    platform::ModalLoop& modalLoop() override { return real_.modalLoop(); }

private:
    platform::QtServices real_;
    LoggedWavePlayer waves_{real_.wavePlayer()};
    NotedMessages messages_;
};

struct Round {
    int level;
    int interval;  // ms a step
    bool steer;    // the solver's keys, or none
};

// Drives the game window through its rounds, each key typed just after the tick before it.
class Player {
public:
    Player(frmHaupt& game, std::vector<Round> rounds, std::function<void()> done)
        : game_(game), rounds_(std::move(rounds)), done_(std::move(done)) {
        const auto step = game_.tmeWeiter.onTimer;
        game_.tmeWeiter.onTimer = [this, step] {
            step();
            afterTick();
        };
    }

    void start() {
        if (round_ == rounds_.size()) {
            done_();
            return;
        }
        const Round& round = rounds_[round_];
        platform::MenuItem* levels[] = {&game_.mnuLevel1, &game_.mnuLevel2, &game_.mnuLevel3,
                                        &game_.mnuLevel4, &game_.mnuLevel5, &game_.mnuLevel6,
                                        &game_.mnuLevel7, &game_.mnuLevel8, &game_.mnuLevel9};
        levels[round.level - 1]->click();
        keys_.clear();
        if (round.steer) keys_ = plan(round.level);
        game_.tmeWeiter.setInterval(round.interval);
        game_.cmdLevelStart.click();
        tick_ = 0;
        press();
    }

private:
    std::vector<Key> plan(int level) const {
        const auto file =
            platform::readTextFile(platform::programFolder() + QStringLiteral("\\lev1-9\\level%1.lev").arg(level),
                                   {pendix::kLevelLineCount, pendix::kLevelFileMaxBytes});
        const auto read = pendix::game::readLevel(file.lines);
        const auto solved = read.ok() ? pendix::game::solver::solve(read.level) : std::nullopt;
        if (!solved) qFatal("level %d has no way to win", level);
        return solved->keys;
    }

    void afterTick() {
        ++tick_;
        if (game_.tmeWeiter.enabled()) {
            press();
            return;
        }
        ++round_;
        // The end's wave plays out before the next round.
        QTimer::singleShot(1700, [this] { start(); });
    }

    void press() {
        if (tick_ >= keys_.size()) return;
        if (keys_[tick_] == Key::Left) test_support::typeInto(game_.cmdLevelStart, '4');
        if (keys_[tick_] == Key::Right) test_support::typeInto(game_.cmdLevelStart, '6');
    }

    frmHaupt& game_;
    std::vector<Round> rounds_;
    std::function<void()> done_;
    std::size_t round_ = 0;
    std::vector<Key> keys_;
    std::size_t tick_ = 0;
};

// Starts the recorder, writes what it gives into the file and notes when each
// piece arrived; `started` runs once the recording flows.
class Recorder {
public:
    Recorder(const QString& file, QStringList command, std::function<void()> started)
        : file_(file), started_(std::move(started)) {
        if (!file_.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(file));
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { take(); });
        process_.setReadChannel(QProcess::StandardOutput);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString program = command.takeFirst();
        process_.start(program, command);
        if (!process_.waitForStarted()) qFatal("the recorder %s does not start", qPrintable(program));
    }
    ~Recorder() {
        process_.terminate();
        process_.waitForFinished(2000);
    }

private:
    void take() {
        const double at = now();
        const QByteArray piece = process_.readAllStandardOutput();
        if (piece.isEmpty()) return;
        file_.write(piece);
        bytes_ += piece.size();
        std::printf("recorded %.6f %lld\n", at, bytes_);
        if (started_) std::exchange(started_, nullptr)();
    }

    QFile file_;
    QProcess process_;
    std::function<void()> started_;
    long long bytes_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<QString> args;
    for (int i = 1; i < argc; ++i) args.push_back(QString::fromLocal8Bit(argv[i]));
    const bool quick = !args.empty() && args.front() == u"--quick";
    if (quick) args.erase(args.begin());
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: play_aloud [--quick] <program folder> <recording file> <recorder command...>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    platform::Application app(argc, argv, QStringLiteral("Pendix"));
    platform::setProgramFolder(QFileInfo(args[0]).absoluteFilePath());
    ListeningServices services;
    platform::Services* const before = platform::installServices(&services);
    now();

    pendix::game::Main();
    std::vector<Round> rounds{{5, 600, true}, {2, 40, true}, {1, 250, false}};
    if (quick) rounds.erase(rounds.begin(), rounds.end() - 1);
    // The recording's last piece arrives a moment after the last wave; then the program ends.
    Player player(platform::instance<frmHaupt>(), rounds,
                  [] { QTimer::singleShot(600, [] { QApplication::quit(); }); });
    Recorder recorder(args[1], QStringList(args.begin() + 2, args.end()),
                      [&] { QTimer::singleShot(300, [&] { player.start(); }); });
    const int result = app.exec();
    platform::dropInstances();
    platform::installServices(before);
    return result;
}
