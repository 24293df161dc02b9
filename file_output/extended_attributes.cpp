/*
 * Makes the file open as `to` carry exactly the extended attributes of the file open as `from`:
 * both name lists are read, names only `to` has are removed, then each of `from`'s values is read
 * and set on `to`. ReadGrowing serves both listing and reading.
 */
#include "file_output/extended_attributes.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace quoravel {
namespace {

// Fills `buffer` by `get`, growing it while the attribute grows meanwhile.
template <typename Get>
bool ReadGrowing(std::vector<char>& buffer, Get get) {
  // Each attempt asks for the size, then reads. ERANGE means the data grew between the two calls,
  // so it asks again. After four such races it gives up with errno still ERANGE.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return false;
    buffer.resize(static_cast<std::size_t>(size));
    const ssize_t read = get(buffer.data(), buffer.size());
    if (read >= 0) {
      buffer.resize(static_cast<std::size_t>(read));
      return true;
    }
    if (errno != ERANGE) return false;
  }
  return false;
}

// Adds the names of the open file's attributes to `names`; false on failure.
bool NamesOf(int fd, std::vector<std::string>& names) {
  std::vector<char> list;
  if (!ReadGrowing(list, [&](char* data, std::size_t size) { return ::flistxattr(fd, data, size); })) return false;
  // The list is names each ended by a NUL, so "user.a\0user.b\0" gives two names; an empty piece
  // is skipped.
  for (std::size_t at = 0; at < list.size();) {
    const std::string name(list.data() + at);
    at += name.size() + 1;
    if (!name.empty()) names.push_back(name);
  }
  return true;
}

}  // namespace

bool MirrorExtendedAttributes(int from, int to) {
  std::vector<std::string> wanted, present;
  // A source file system without attributes is a success with nothing to copy.
  if (!NamesOf(from, wanted)) return errno == ENOTSUP;
  if (!NamesOf(to, present)) return errno == ENOTSUP && wanted.empty();
  // A name already gone (ENODATA) counts as removed.
  for (const std::string& name : present) {
    if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() && ::fremovexattr(to, name.c_str()) != 0 &&
        errno != ENODATA) {
      return false;
    }
  }
  std::vector<char> value;
  for (const std::string& name : wanted) {
    if (!ReadGrowing(value, [&](char* data, std::size_t size) { return ::fgetxattr(from, name.c_str(), data, size); })) {
      if (errno == ENODATA) continue;  // removed meanwhile
      return false;
    }
    // Flags 0 create the attribute or replace its value.
    if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

}  // namespace quoravel
