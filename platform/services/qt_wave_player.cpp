// Waves as the multimedia control plays them. A missing, damaged or cut-short
// file plays nothing.
#include "platform/files/file_reading.h"
#include "platform/services/sound_output.h"
#include "platform/wave/wave_reading.h"
#include "qt_services.h"

#include <string>

namespace platform {
namespace {

constexpr std::size_t kWaveMaxBytes = 64 << 20;  // minutes of sound; the game's last a second

}  // namespace

QtWavePlayer::QtWavePlayer() = default;
QtWavePlayer::~QtWavePlayer() = default;

void QtWavePlayer::command(const QString& command) {
    if (command.compare(u"Close", Qt::CaseInsensitive) == 0) {
        if (output_) output_->stop();
        opened_.reset();
    } else if (command.compare(u"Open", Qt::CaseInsensitive) == 0) {
        // The file is read from disk at every "Open".
        std::string bytes;
        std::optional<Wave> wave;
        if (readFileAt(fileName_, kWaveMaxBytes, bytes) == FileFailure::None) wave = readWave(bytes);
        opened_ = wave ? std::make_shared<const Wave>(std::move(*wave)) : nullptr;
    } else if (command.compare(u"Play", Qt::CaseInsensitive) == 0 && opened_) {
        if (!output_) output_ = loadSoundOutput();
        output_->play(opened_);
    }
}

}  // namespace platform
