// Defaults for the sanitizer runtimes, linked into every program of a sanitizer
// build: each kind of report ends the program with an exit status of its own,
// which no test passes with (a scenario expects 0, 1 or 2). The environment's
// ASAN_OPTIONS, UBSAN_OPTIONS and TSAN_OPTIONS still win, key by key.
extern "C" {

const char* __asan_default_options() {
    return "exitcode=86:detect_leaks=1:strict_string_checks=1";
}
const char* __ubsan_default_options() {
    return "exitcode=87:halt_on_error=1:print_stacktrace=1";
}
const char* __tsan_default_options() {
    return "exitcode=88:halt_on_error=1:second_deadlock_stack=1";
}

}  // extern "C"
