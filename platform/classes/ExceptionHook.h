#pragma once
// ApplicationHandleException: where a failure that reaches no caller goes, such as a table that
// fails while it is freed. The application object points it at its error box; until then such a
// failure is dropped. It lets code below the windows report to them without linking them.

#include <exception>

using TExceptionHandler = void (*)(const std::exception& E);

extern TExceptionHandler ApplicationHandleException;
