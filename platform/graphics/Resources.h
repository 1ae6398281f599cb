#pragma once
// The programs' named pictures and logos ("VARNOK", "GIFFlASH", "RIGHTFEED", ...) live in the Qt
// resource files beside the window descriptions. A name finds the resource file whose name, up
// to its last full stop, is that name without regard to case.

#include "platform/sysutils/Exceptions.h"

#include <QByteArray>
#include <string>

class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// The resource path (":/...") of the resource of that name; fails with EResNotFound
// "Resource %s not found".
std::string FindResource(const std::string& Name);

// The bytes of the resource of that name; fails as FindResource does.
QByteArray ReadResource(const std::string& Name);
