/*
 * Turns an errno value into one German sentence for the user, with related codes sharing a
 * sentence. Any code not listed gets a general sentence that carries the number.
 */
#include "platform/text/write_failure.h"

#include <cerrno>

namespace platform {

std::string writeFailureText(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "Auf dem Datenträger ist nicht genug Platz.";
    case EFBIG: return "Die Datei wäre größer, als das System erlaubt.";
    case EACCES:
    case EPERM: return "Es fehlt die Berechtigung, dort zu schreiben.";
    case EROFS: return "Der Datenträger ist schreibgeschützt.";
    case ENAMETOOLONG: return "Der Datei - Name ist zu lang.";
    case ENOENT:
    case ENOTDIR: return "Das Verzeichnis gibt es nicht.";
    case EISDIR: return "Unter diesem Namen gibt es schon ein Verzeichnis.";
    case EINVAL:
    case EILSEQ: return "Das Dateisystem nimmt diesen Datei - Namen nicht an.";
    // An unlisted code such as 123 gives the general sentence with 123 in its brackets.
    default: return "Die Datei lässt sich nicht schreiben (Systemfehler " + std::to_string(error) + ").";
    }
}

}  // namespace platform
