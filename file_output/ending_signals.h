#pragma once
// What a program does with the signals that would end it, chosen by the
// program itself in its main(), never by the library: each catchable signal
// whose default action ends the process (HUP, INT, QUIT, ILL, ABRT, BUS, FPE,
// USR1, SEGV, USR2, PIPE, ALRM, TERM, STKFLT, XCPU, XFSZ, VTALRM, PROF, IO,
// PWR, SYS and the real-time signals) first removes what file_output has on
// record (leftovers.h), then ends the program as it would have ended.
// Signals that are ignored or handled already (by a sanitizer, say) stay as
// they are. SIGKILL cannot be caught: against it, temporary files are made
// without a name wherever the file system allows.

namespace quoravel {

void RemoveLeftoversWhenSignalsEnd();

// Ignores SIGPIPE and SIGXFSZ, so that a closed pipe and a file size limit
// are failed writes (EPIPE, EFBIG) a program reports, not silent deaths.
void TreatWriteSignalsAsErrors();

}  // namespace quoravel
