#pragma once
// Internal to host/win: finding a name in a folder without regard to case,
// with the names of large folders kept between look-ups. A name that is not
// there under its exact spelling (a file about to be made) would otherwise
// cost a read of the whole folder each time, so that filling a folder of n
// files read it n times.
//
// An index stands while the folder's inode and modification time are those
// it was read at. Adding an entry changes the time, so the host's own file
// services that add entries one by one (a copy filling a folder) bring the
// index up to date as they go. A change another program makes to the folder
// in the same instant as one of ours may leave its name to be found only
// under its exact spelling until the folder changes again; only folders of
// many entries are indexed, so that ordinary folders are read every time.
#include <sys/stat.h>

#include <optional>
#include <string>

namespace korvel_win {

// The entry of `folder` ("" the current folder) whose name equals `name`
// without regard to case (or is the same characters in the user's locale's
// codeset), the first in name order when several do; empty when there is
// none.
std::string findInFolder(const std::string& folder, const std::string& name);

// The folder as it stands, taken before a file service adds an entry to it.
std::optional<struct stat> folderState(const std::string& folder);
// After the service added `name` to `folder`, standing as `before` until then.
void noteAdded(const std::string& folder, const std::optional<struct stat>& before, const std::string& name);

}  // namespace korvel_win
