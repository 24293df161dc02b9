#include "file_output/extended_attributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <string>
#include <vector>

namespace quoravel {
namespace {

// Fills `buffer` by `get`, growing it while the attribute grows meanwhile.
template <typename Get>
bool ReadGrowing(std::vector<char>& buffer, Get get) {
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

}  // namespace

bool CopyExtendedAttributes(int from, int to) {
  std::vector<char> names;
  if (!ReadGrowing(names, [&](char* data, std::size_t size) { return ::flistxattr(from, data, size); })) {
    return errno == ENOTSUP;
  }
  std::vector<char> value;
  for (std::size_t at = 0; at < names.size();) {
    const std::string name(names.data() + at);
    at += name.size() + 1;
    if (name.empty()) continue;
    if (!ReadGrowing(value, [&](char* data, std::size_t size) {
          return ::fgetxattr(from, name.c_str(), data, size);
        })) {
      if (errno == ENODATA) continue;  // removed meanwhile
      return false;
    }
    if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

}  // namespace quoravel
