#include "shared/level_format/level_lines.h"

#include "platform/text/line_split.h"
#include "platform/text/numeric_value.h"
#include "shared/level_format/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace pendix {
namespace {

// Strips only spaces at both ends; a tab or other blank stays part of the name.
std::string_view trimmedName(std::string_view line) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return line;
}

}  // namespace

LevelLinesRead readLevelLines(std::span<const std::string> lines) {
    // With 12 lines the message reads "Die Datei hat nur 12 von 404 Zeilen."
    if (lines.size() < static_cast<std::size_t>(kLevelLineCount))
        return LevelLinesRead::refused(LevelError::TooFewLines,
                                       "Die Datei hat nur " + std::to_string(lines.size()) + " von 404 Zeilen.");

    struct Number {
        int line;
        const char* meaning;
        std::int16_t value = 0;
    };
    std::array<Number, 3> numbers{
        {{kStartLine, "Startposition"}, {kDirectionLine, "Startrichtung"}, {kEndLine, "Zielposition"}}};
    for (Number& number : numbers) {
        // Line k of the file is lines[k - 1]; toInt16 gives nothing for a value it cannot hold in
        // 16 bits.
        const double value = platform::numericValue(lines[static_cast<std::size_t>(number.line - 1)]);
        const std::optional<std::int16_t> whole = platform::toInt16(value);
        if (!whole) {
            // A value beyond any double has no text of its own: name only the line.
            const std::string shown = std::isfinite(value) ? numberText(value) + " " : "";
            return LevelLinesRead::refused(LevelError::ValueOutOfRange,
                                           "Der Wert " + shown + "in Zeile " + std::to_string(number.line) + " (" +
                                               number.meaning + ") liegt nicht im Bereich von -32768 bis 32767.");
        }
        number.value = *whole;
    }

    LevelLinesRead read;
    LevelLines& level = read.level;
    // Exactly the first 404 lines are copied; any further lines are dropped.
    std::copy_n(lines.begin(), kLevelLineCount, level.lines.begin());
    level.name = std::string(trimmedName(level.lines[kNameLine - 1]));
    level.startPos = numbers[0].value;
    level.startDir = numbers[1].value;
    level.endPos = numbers[2].value;
    return read;
}

LevelLinesRead readLevelLinesBytes(std::string_view bytes) {
    // Line breaks are removed here, so readLevelLines sees the same lines as from a file reader.
    const std::vector<std::string> lines = platform::splitLines(bytes);
    return readLevelLines(lines);
}

}  // namespace pendix
