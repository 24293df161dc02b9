#pragma once
// What a file carries besides its bytes, owner and mode: its extended
// attributes, POSIX ACLs among them (system.posix_acl_access and
// system.posix_acl_default are extended attributes to the kernel).

namespace quoravel {

// Copies every extended attribute the file open as `from` shows this user
// onto the file open as `to`. False with errno set when one cannot be read
// or set; a file system without attributes has none to copy.
bool CopyExtendedAttributes(int from, int to);

}  // namespace quoravel
