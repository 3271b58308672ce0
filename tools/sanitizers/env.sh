# Sourced by the scripts that run the sanitizer build. Leak detection stays
# on; only the system libraries listed in lsan.supp are excused.
#
# intercept_tls_get_addr=0: the runtime of gcc up to 13 takes a thread's
# dynamic TLS block for an old glibc's, with a header in front, whenever the
# block happens to start at one particular offset in its page, and reads an
# address and a length from before it. LeakSanitizer's check at the end of a
# process then crashes in its own tracer ("Tracer caught signal 11",
# "LeakSanitizer has encountered a fatal error", exit status 1) without any
# leak, in some runs and not others, as the heap happens to lie. Without the
# interceptor the check still scans every thread's static TLS and stack.
supp_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:detect_invalid_pointer_pairs=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$supp_dir/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
