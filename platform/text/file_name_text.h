#pragma once
// A file name's bytes as text and back. The system takes any bytes but "/" and
// NUL in a name; names are UTF-8 as a rule, but one that comes from an old
// archive may be Latin-1 or Windows-1252 ("lat\xe4\xf6.lvl"). Such a file must
// still be listed, shown as well as its name can be read, and opened as exactly
// the file it is. Plain C++.
#include <string>
#include <string_view>

namespace platform {

// Whether the bytes are well-formed UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF).
bool isWellFormedUtf8(std::string_view bytes);

// The bytes as UTF-16 text that keeps every one of them: each well-formed UTF-8
// sequence as its character, each other byte b (0x80..0xFF) as the code unit
// 0xDC00 + b, an unpaired low surrogate, which no well-formed text holds.
std::u16string nameText(std::string_view bytes);

// The bytes again: nameBytes(nameText(b)) == b for any bytes. Other text as
// UTF-8, an unpaired surrogate outside those escapes as U+FFFD.
std::string nameBytes(std::u16string_view text);

// How a name or a path is shown: each part between "/" as UTF-8 where it is
// well-formed, otherwise each of its bytes as Windows-1252 (the code page of
// the programs' own files), so every byte shows as some character.
std::u16string shownName(std::string_view bytes);

}  // namespace platform
