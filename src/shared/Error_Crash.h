#pragma once
// The last resort for an unexpected run-time error: a crash log, the same
// report in a message box, and the end of the program.
#include <exception>
#include <string>

namespace Error_Crash {

// The name written for the kind of error held by err.
std::string KindName(const std::exception_ptr& err);

// The log's and the box's texts for an error kind and a context text.
std::string LogText(const std::string& kindName, const std::string& where);
std::string BoxText(const std::string& kindName, const std::string& where);

// Writes "ERRORLOG", shows the report, then ends the program through the
// ordinary quit (so the preferences are saved) with a non-zero exit code.
// Never returns.
[[noreturn]] void Crash(const std::exception_ptr& err, const std::string& where);

} // namespace Error_Crash
