#pragma once
// Why a file could not be written, in the German words every program and the
// installer give the user: one sentence for the errno of the call that failed
// (as replaceFile() returns it). Plain C++; the sentence is UTF-8.
#include <string>

namespace platform {

std::string writeFailureText(int error);

}  // namespace platform
