#pragma once
// The one text file that holds the user's registry, shared by every program that runs: at
// $VARNOK_REGISTRY when set, else $XDG_CONFIG_HOME/varnok/registry.reg (~/.config/varnok/...).
// A read takes the file as it stands; a change locks the store, reads the file afresh, applies
// itself and replaces the file in one step, so two programs writing at once lose nothing and a
// crash leaves the old file or the new one. A file that cannot be read as the registry editor's
// format is reported and never overwritten.

#include "platform/registry/RegistryData.h"

#include <functional>
#include <string>

namespace RegistryStore {

// The file's path.
std::string FileName();

// The registry as the file holds it now; a missing file is an empty registry. Fails with
// ERegistryException when the file cannot be read or parsed.
TRegistryData Read();

// Under the store's exclusive lock: reads the file, lets Change alter the content and, when
// Change returns true, writes the new file in place of the old one. Fails with
// ERegistryException when the file cannot be read, parsed or written (the file is then as it
// was); an exception from Change leaves the file as it was and passes on.
void Modify(const std::function<bool(TRegistryData&)>& Change);

} // namespace RegistryStore
