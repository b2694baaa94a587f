// File names in the current directory are matched without regard to letter
// case, so "savegam3.dat", "SAVEGAM3.DAT" and "savegam3.DAT" are one file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace shardkeep {

// The name of the directory entry that equals `wanted` ignoring case, or
// `wanted` itself when there is none (so a new file gets that name). A
// regular file (or a link to one) comes before any other kind of entry; of
// entries of one kind, the one spelt exactly like `wanted` comes first, then
// the least other spelling in byte order.
std::string ResolveFileName(const std::string& wanted);

// True when the current directory holds a regular file of that name (any
// case); directories and other kinds of entry do not count.
bool FileExists(const std::string& wanted);

// Calls `visit` with the name of each entry of the current directory, in the
// order the system lists them; with none when the directory cannot be read.
void ForEachNameHere(const std::function<void(const std::string&)>& visit);

// Whether `name` begins with `start`, letters compared without regard to case.
bool StartsWithIgnoringCase(std::string_view name, std::string_view start);

}  // namespace shardkeep
