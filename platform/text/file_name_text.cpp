/*
 * Converts file-name bytes to UTF-16 and back without losing any byte. sequenceAt checks one UTF-8
 * sequence at a time. nameText turns each bad byte into an escape code unit, which nameBytes turns
 * back into the same byte. shownName shows each slash-separated part either as UTF-8 or byte by
 * byte as Windows-1252.
 */
#include "file_name_text.h"

#include "platform/text/cp1252_table.h"

#include <cstddef>

namespace platform {
namespace {

// A byte that starts no well-formed sequence is always 0x80 or above, because lower bytes always
// pass as length 1. Its escape 0xDC00 + b therefore lies in 0xDC80..0xDCFF, the range nameBytes
// turns back into bytes.
constexpr char16_t kEscapeBase = 0xDC00;
constexpr char32_t kReplacement = 0xFFFD;

// The well-formed UTF-8 sequence at the start of `bytes`: its length and
// character, or length 0 when there is none.
struct Sequence {
    std::size_t length = 0;
    char32_t character = 0;
};

Sequence sequenceAt(std::string_view bytes) {
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {1, lead};
    std::size_t length;
    char32_t character;
    // The second byte's range rules out overlong forms, surrogates and anything past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
        // E0 needs A0 or above, or the character would fit in two bytes. ED stops at 9F, because
        // ED A0..BF would encode the surrogates D800..DFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    if (bytes.size() < length) return {};
    // Each continuation byte adds six bits. For C3 A9, 0x03 << 6 | 0x29 gives U+00E9.
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {};
        character = (character << 6) | (next & 0x3F);
    }
    return {length, character};
}

void appendUtf16(std::u16string& text, char32_t character) {
    if (character < 0x10000) {
        text.push_back(static_cast<char16_t>(character));
        return;
    }
    // For example, U+1F600 less 0x10000 is 0xF600, which gives the pair 0xD83D and 0xDE00.
    character -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (character >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (character & 0x3FF)));
}

void appendUtf8(std::string& bytes, char32_t character) {
    const auto put = [&bytes](char32_t bits) { bytes.push_back(static_cast<char>(bits)); };
    if (character < 0x80) {
        put(character);
    } else if (character < 0x800) {
        put(0xC0 | (character >> 6));
        put(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        put(0xE0 | (character >> 12));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    } else {
        put(0xF0 | (character >> 18));
        put(0x80 | ((character >> 12) & 0x3F));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    }
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendShownPart(std::u16string& text, std::string_view part) {
    if (isWellFormedUtf8(part)) {
        text += nameText(part);
        return;
    }
    // A part with any malformed sequence is shown wholly byte by byte, so one name is never split
    // between two readings.
    for (const char byte : part) text.push_back(cp1252Character(static_cast<unsigned char>(byte)));
}

}  // namespace

bool isWellFormedUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = sequenceAt(bytes).length;
        if (length == 0) return false;
        bytes.remove_prefix(length);
    }
    return true;
}

std::u16string nameText(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Sequence sequence = sequenceAt(bytes);
        if (sequence.length == 0) {
            text.push_back(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes.front())));
            bytes.remove_prefix(1);
            continue;
        }
        appendUtf16(text, sequence.character);
        bytes.remove_prefix(sequence.length);
    }
    return text;
}

std::string nameBytes(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A proper pair is decoded first, so a low surrogate right after a high one is never taken
        // for an escape.
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            appendUtf8(bytes, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            bytes.push_back(static_cast<char>(unit - kEscapeBase));
        } else {
            appendUtf8(bytes, isHighSurrogate(unit) || isLowSurrogate(unit) ? kReplacement : unit);
        }
    }
    return bytes;
}

std::u16string shownName(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (;;) {
        // An empty part, as around a leading or doubled slash, adds nothing but keeps each slash.
        // The loop ends after the last part, which has no slash after it.
        const std::size_t slash = bytes.find('/');
        appendShownPart(text, bytes.substr(0, slash));
        if (slash == std::string_view::npos) return text;
        text.push_back(u'/');
        bytes.remove_prefix(slash + 1);
    }
}

}  // namespace platform
