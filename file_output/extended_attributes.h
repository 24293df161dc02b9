#pragma once
// What a file carries besides its bytes, owner and mode: its extended
// attributes, POSIX ACLs among them (system.posix_acl_access and
// system.posix_acl_default are extended attributes to the kernel).

namespace quoravel {

// Gives the file open as `to` the extended attributes the file open as
// `from` shows this user, and only those: an attribute `to` was made with
// (an ACL from its folder's default ACL, say) that `from` lacks is removed.
// False with errno set when one cannot be read, set or removed; a file
// system without attributes has none to copy.
bool MirrorExtendedAttributes(int from, int to);

}  // namespace quoravel
