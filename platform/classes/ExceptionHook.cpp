/*
 * Holds the handler that failures reaching no caller are passed to.
 */
#include "platform/classes/ExceptionHook.h"

TExceptionHandler ApplicationHandleException = nullptr;
