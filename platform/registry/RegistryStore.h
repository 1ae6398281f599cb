#pragma once
// The one text file that holds the user's registry, shared by every program that runs: at
// $VARNOK_REGISTRY when set, else $XDG_CONFIG_HOME/varnok/registry.reg (~/.config/varnok/...).
// A read takes the file as it stands; a change locks the store, reads the file afresh, applies
// itself and replaces the file in one step, so two programs writing at once lose nothing and a
// crash leaves the old file or the new one. A file that cannot be read as the registry editor's
// format is reported and never overwritten. A store named through symbolic links is locked,
// written and replaced where the links lead, so programs that reach it by other names share one
// lock; the links stay links, and a missing file they lead to is made.
//
// The process keeps the content it last read or wrote, with the file's name and bytes: a file
// whose bytes have not changed since is not parsed again.

#include "platform/registry/RegistryData.h"

#include <functional>
#include <memory>
#include <string>

namespace RegistryStore {

// The file's path.
std::string FileName();

// The registry as the file holds it now; a missing file is an empty registry. Fails with
// ERegistryException when the file cannot be read or parsed.
TRegistryData Read();
// The same, shared rather than copied; it stays as it is when the file changes later.
std::shared_ptr<const TRegistryData> Current();

// Under the store's exclusive lock: reads the file, lets Change alter the content and, when
// Change returns true, writes the new file in place of the old one; hidden files that writers
// which ended before they could finish left beside the file are removed then. Fails with
// ERegistryException when the file cannot be read, parsed or written (the file is then as it
// was); an exception from Change leaves the file as it was and passes on.
void Modify(const std::function<bool(TRegistryData&)>& Change);

} // namespace RegistryStore
